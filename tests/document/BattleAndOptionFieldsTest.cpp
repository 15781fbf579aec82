/*
 * Tests how a state form's battle editor and option controls are saved to, and read from, a state
 * image. Each test builds a synthetic state with known bytes, reads it into a form, changes some
 * fields, and inspects either the patch writeState produces or the bytes it leaves. Battle values
 * reach ten 128-byte slots only while the editor is on, and a value that does not fit stops the
 * save at a named field. Option boxes, the pendant list and the auto-revive list are checked for
 * the bytes they write and for the bytes they leave alone.
 */
#include "DocumentTesting.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace document {
namespace {

using namespace documenttest;
using fixture::SyntheticState;

// Ten 128-byte battle slots from 27204: three party fighters, seven enemies.
constexpr int partySlot(int fighter) { return 27204 + 128 * fighter; }
constexpr int enemySlot(int enemy) { return 27588 + 128 * enemy; }
constexpr int firstBattlePosition = 27204;
// Enemy 6 starts at 27588 + 6 * 128 = 28356, and its Fire byte at offset 63 is 28419, so the
// watched range ends at that byte rather than at the end of the slot.
constexpr int lastBattlePosition = 28419;

// Rows of an enemy in the form, in the order the page lists them.
enum EnemyRow { HP, MaxHP, MPWR, SPD, HIT, EVADE, MDEF, PWR, DEF, Light, Shadow, Ice, Fire };

// Record k's byte 31 holds the auto-revive flag.
constexpr int autoRevive(int k) { return 12823 + 80 * k + 31; }
constexpr int pendant = 68628;

bool writesBattle(const Patch &patch) {
  for (const auto &write : patch)
    if (write.position >= firstBattlePosition && write.position <= lastBattlePosition)
      return true;
  return false;
}

// With the battle editor off the battle texts are not even looked at: junk
// there neither fails the save nor reaches the file.
TEST(BattleAndOptionFieldsTest, BattleEditorOffWritesNoBattleByte) {
  const StateImage image = imageOf(SyntheticState());
  StateForm form = formOf(image);
  ASSERT_FALSE(form.battle.editorOn);
  // Each text would fail conversion: one is not a number, 256 is too large for a one-byte field
  // and 70000 too large for two-byte HP.
  form.battle.party[1] = QStringLiteral("abc");
  form.battle.enemies[2][Fire] = QStringLiteral("256");
  form.battle.enemies[6][HP] = QStringLiteral("70000");
  EXPECT_FALSE(writesBattle(savedPatch(form, image)));
}

TEST(BattleAndOptionFieldsTest, BattleEditorOnWritesEachValueAtItsSlotByte) {
  struct Case {
    const char *what;
    int enemy; // -1: party fighter `row`
    int row;
    const char *text;
    int position;
    std::vector<int> bytes;
  };
  // HP and Max HP are two little-endian bytes at slot offsets 0 and 2. For example, 258 is 0x0102,
  // so enemy 7's Max HP at 28356 + 2 = 28358 stores 0x02 then 0x01. The one-byte stats sit at
  // offsets 52 to 63.
  const Case cases[] = {
      {"Enemy 1 HP", 0, HP, "65535", 27588, {0xFF, 0xFF}},
      {"Enemy 7 Max HP", 6, MaxHP, "258", 28358, {0x02, 0x01}},
      {"Enemy 2 M PWR", 1, MPWR, "12", 27716 + 52, {12}},
      {"Enemy 5 SPD", 4, SPD, "9", 28100 + 53, {9}},
      {"Enemy 4 HIT%", 3, HIT, "90", 27972 + 55, {90}},
      {"Enemy 6 EVADE%", 5, EVADE, "8", 28228 + 56, {8}},
      {"Enemy 1 M DEF", 0, MDEF, "20", 27588 + 57, {20}},
      {"Enemy 2 PWR", 1, PWR, "35", 27716 + 58, {35}},
      {"Enemy 3 DEF", 2, DEF, "110", 27844 + 59, {110}},
      {"Enemy 4 Lightning", 3, Light, "50", 27972 + 60, {50}},
      {"Enemy 5 Shadow", 4, Shadow, "0", 28100 + 61, {0}},
      {"Enemy 6 Ice", 5, Ice, "7", 28228 + 62, {7}},
      {"Enemy 3 Fire", 2, Fire, "200", 27907, {200}},
      {"Enemy 7 Fire", 6, Fire, "255", lastBattlePosition, {255}},
      {"Character 1 HP", -1, 0, "999", 27204, {0xE7, 0x03}},
      {"Character 2 HP", -1, 1, "65535", 27332, {0xFF, 0xFF}},
      {"Character 3 HP", -1, 2, "1", 27460, {0x01, 0x00}},
  };
  SyntheticState stored;
  // Filling the range with 0x5A first means each expected byte, even the 0 for Shadow, can only
  // come from the save.
  fill(stored, firstBattlePosition, lastBattlePosition - firstBattlePosition + 1, 0x5A);
  const StateImage image = imageOf(stored);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    StateForm form = formOf(image);
    form.battle.editorOn = true;
    QString &field = c.enemy < 0 ? form.battle.party[c.row] : form.battle.enemies[c.enemy][c.row];
    field = QString::fromLatin1(c.text);
    const QByteArray saved = savedBytes(form, image);
    EXPECT_EQ(bytesAt(saved, c.position, static_cast<int>(c.bytes.size())), c.bytes);
  }
}

TEST(BattleAndOptionFieldsTest, BattleEditorOnStopsAtAValueThatDoesNotFit) {
  struct Case {
    int enemy; // -1: party fighter `row`
    int row;
    const char *text;
    const char *field;
  };
  // Each text fails differently: 256 is too large for one byte, "x" is not a number, 65536 is too
  // large for two bytes, and there is a negative value and an oversized party HP. The error must
  // carry the typed text unchanged.
  const Case cases[] = {
      {2, Fire, "256", "Enemy 3 Fire"},   {4, SPD, "x", "Enemy 5 SPD"},
      {0, HP, "65536", "Enemy 1 HP"},     {6, MaxHP, "-1", "Enemy 7 Max HP"},
      {-1, 1, "70000", "Character 2 HP"},
  };
  const StateImage image = imageOf(SyntheticState());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field);
    StateForm form = formOf(image);
    form.battle.editorOn = true;
    QString &field = c.enemy < 0 ? form.battle.party[c.row] : form.battle.enemies[c.enemy][c.row];
    field = QString::fromLatin1(c.text);
    const auto error = saveError(form, image);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field, QString::fromLatin1(c.field));
    EXPECT_EQ(error->text, QString::fromLatin1(c.text));
  }
}

// The option boxes in form order, with the bytes a ticked box writes.
struct FlagBytes {
  const char *control;
  std::vector<int> positions;
  int value;
};
// Race boxes write two bytes each, and both boost boxes share 3278 and 3279, writing 3 or 0 there.
const FlagBytes flagBytes[] = {
    {"chkTunnips", {68721}, 255},          {"chkClones", {68722}, 255},
    {"chkAllDolls", {68944}, 255},         {"chkAllPortals", {68794}, 255},
    {"chkAllCats", {68711}, 255},          {"chkRace1", {68932, 68933}, 255},
    {"chkRace2", {68934, 68935}, 255},     {"chkRace3", {68936, 68937}, 255},
    {"chkInfinateBoost", {3278, 3279}, 3}, {"chkInstantBoost", {3278, 3279}, 0},
};

SyntheticState withEveryFlagByte(quint8 value) {
  SyntheticState state;
  for (const FlagBytes &flag : flagBytes)
    for (const int position : flag.positions)
      state.set(position, value);
  return state;
}

TEST(BattleAndOptionFieldsTest, ATickedBoxWritesOnlyItsOwnBytes) {
  // 0x11 equals none of 255, 3 or 0, so each byte a ticked box writes can be told apart from the
  // bytes it leaves.
  const StateImage image = imageOf(withEveryFlagByte(0x11));
  for (std::size_t i = 0; i < std::size(flagBytes); ++i) {
    const FlagBytes &flag = flagBytes[i];
    SCOPED_TRACE(flag.control);
    StateForm form = formOf(image);
    // Index i of form.options.flags is the box at index i of flagBytes.
    form.options.flags[i] = {true, true};
    const QByteArray saved = savedBytes(form, image);
    for (const FlagBytes &other : flagBytes)
      for (const int position : other.positions) {
        // For a boost box, the other boost box's positions are its own, so both of them expect
        // this box's value.
        const bool own = std::find(flag.positions.begin(), flag.positions.end(), position) !=
                         flag.positions.end();
        EXPECT_EQ(bytesAt(saved, position), std::vector<int>{own ? flag.value : 0x11})
            << "position " << position;
      }
  }
}

// Unticking a box (or leaving it unticked) never clears the game's flag.
TEST(BattleAndOptionFieldsTest, AnUntickedBoxNeverClearsAFlag) {
  // Every flag byte starts at 255, a ticked value, so clearing any of them would appear as a write
  // in the patch.
  const StateImage image = imageOf(withEveryFlagByte(255));
  StateForm form = formOf(image);
  for (auto &flag : form.options.flags)
    flag = {false, true};
  const Patch patch = savedPatch(form, image);
  const auto written = writtenPositions(patch);
  for (const FlagBytes &flag : flagBytes)
    for (const int position : flag.positions)
      EXPECT_FALSE(written.contains(position)) << flag.control << " at " << position;
}

// Instant boosts are saved after infinite ones, so with both ticked the
// boost bytes end at 0.
TEST(BattleAndOptionFieldsTest, SpeedBoostBoxesDecideTheBoostBytesInSaveOrder) {
  struct Case {
    bool infinite;
    bool instant;
    std::vector<int> bytes;
  };
  // With neither box ticked, the stored 0x11 and 0x22 stay; with only the infinite box ticked,
  // both bytes become 3.
  const Case cases[] = {
      {false, false, {0x11, 0x22}},
      {true, false, {3, 3}},
      {false, true, {0, 0}},
      {true, true, {0, 0}},
  };
  const StateImage image = imageOf(SyntheticState().set(3278, {0x11, 0x22}));
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "infinite " << c.infinite << ", instant " << c.instant);
    StateForm form = formOf(image);
    form.options.flags[8] = {c.infinite, true};
    form.options.flags[9] = {c.instant, true};
    EXPECT_EQ(bytesAt(savedBytes(form, image), 3278, 2), c.bytes);
  }
}

// Three collections load ticked when their byte is 255, read at the very
// positions a ticked box saves, so a save and reload shows what was saved.
TEST(BattleAndOptionFieldsTest, CollectionsLoadFromTheBytesTheySaveTo) {
  struct Case {
    int position;
    quint8 value;
    int tickedFlag; // -1: none
  };
  // Besides the three positive cases, a neighbouring byte, 254 at a collection's position, and the
  // ticked values of the other seven boxes all load every box unticked.
  const Case cases[] = {
      {68721, 255, 0},  {68722, 255, 1},  {68944, 255, 2},  {68723, 255, -1}, {68945, 255, -1},
      {68721, 254, -1}, {68794, 255, -1}, {68711, 255, -1}, {68932, 255, -1}, {3278, 3, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.value) << " at " << c.position);
    const StateForm form = formOf(imageOf(SyntheticState().set(c.position, c.value)));
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(form.options.flags[i].checked, i == c.tickedFlag) << flagBytes[i].control;
  }
  // Round trip: a saved tick shows again after reloading.
  const StateImage empty = imageOf(SyntheticState());
  for (int i = 0; i < 3; ++i) {
    StateForm form = formOf(empty);
    form.options.flags[i] = {true, true};
    // The reload image is built straight from the saved bytes, so it reads exactly what the save
    // wrote.
    const StateForm reloaded = formOf(StateImage(savedBytes(form, empty)));
    EXPECT_TRUE(reloaded.options.flags[i].checked) << flagBytes[i].control;
  }
}

TEST(BattleAndOptionFieldsTest, PendantRowsMapToTheirBytes) {
  struct Case {
    int stored;
    int row;
  };
  // Six bytes map to rows 0 to 5; 0x00 and 0xFF match no row and show as row 0, the same row as
  // 0x03.
  const Case cases[] = {{0x03, 0}, {0xA2, 1}, {0xA5, 2}, {0xAB, 3},
                        {0xAE, 4}, {0xD5, 5}, {0x00, 0}, {0xFF, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "byte " << c.stored);
    const StateImage image = imageOf(SyntheticState().set(pendant, quint8(c.stored)));
    StateForm form = formOf(image);
    EXPECT_EQ(form.options.pendant.row, c.row);
    // Untouched, the byte stays, even one outside the table.
    EXPECT_EQ(bytesAt(savedBytes(form, image), pendant), std::vector<int>{c.stored});
  }
  const int bytes[] = {0x03, 0xA2, 0xA5, 0xAB, 0xAE, 0xD5};
  const StateImage outside = imageOf(SyntheticState().set(pendant, 0x00));
  // The start value 0x00 is stored by no row, so every picked row, row 0 included, must write its
  // own byte.
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(testing::Message() << "picked row " << row);
    StateForm form = formOf(outside);
    form.options.pendant.row = row;
    form.options.pendant.edited = true;
    EXPECT_EQ(bytesAt(savedBytes(form, outside), pendant), std::vector<int>{bytes[row]});
  }
}

// Auto revive shows Velka's byte 31; a picked row sets all seven records, and
// an untouched list writes none of them.
TEST(BattleAndOptionFieldsTest, AutoReviveReadsVelkaAndWritesEveryRecordOnlyWhenPicked) {
  struct Read {
    int character;
    quint8 value;
    int row;
  };
  // Only record 1 is read, and only 255 there gives row 1; 255 in record 0 or record 6 still shows
  // row 0.
  const Read reads[] = {{1, 255, 1}, {1, 254, 0}, {1, 1, 0}, {0, 255, 0}, {6, 255, 0}};
  for (const Read &c : reads) {
    SCOPED_TRACE(testing::Message() << int(c.value) << " in record " << c.character);
    const StateImage image = imageOf(SyntheticState().set(autoRevive(c.character), c.value));
    EXPECT_EQ(formOf(image).options.autoRevive.row, c.row);
  }

  SyntheticState stored;
  for (int k = 0; k < 7; ++k)
    stored.set(autoRevive(k), static_cast<quint8>(0x10 + k));
  const StateImage image = imageOf(stored);

  const auto untouched = writtenPositions(savedPatch(formOf(image), image));
  for (int k = 0; k < 7; ++k)
    EXPECT_FALSE(untouched.contains(autoRevive(k))) << "record " << k;

  for (const int row : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "picked row " << row);
    StateForm form = formOf(image);
    form.options.autoRevive.row = row;
    form.options.autoRevive.edited = true;
    const QByteArray saved = savedBytes(form, image);
    for (int k = 0; k < 7; ++k)
      EXPECT_EQ(bytesAt(saved, autoRevive(k)), std::vector<int>{row == 1 ? 255 : 0})
          << "record " << k;
  }
}

} // namespace
} // namespace document
