// One user edit at a time, saved: exactly the bytes of that field change,
// to the values the game expects, and every other byte stays as it was.
#include "WindowFixture.h"

#include "catalogue/ItemCatalogue.h"
#include "fixture/SampleState.h"
#include "window/BattlePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>

#include <functional>
#include <map>

namespace {

using Bytes = std::map<int, quint8>; // 1-based position -> expected byte

// Adds combo-box and checkbox gestures to WindowTest's typing; an ASSERT inside a helper returns
// from that helper only.
class EditAndSaveTest : public WindowTest {
public:
  // Picks a row as a user does: the list shows it and reports the pick.
  void pick(const QString &list, const QString &row) {
    auto *box = qobject_cast<QComboBox *>(control(list));
    ASSERT_NE(box, nullptr);
    const int index = box->findText(row);
    ASSERT_GE(index, 0) << row.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex alone emits no activated signal, so the test emits it by hand to stand in
    // for the user's pick.
    emit box->activated(index);
  }
  void pickRow(const QString &list, int index) {
    auto *box = qobject_cast<QComboBox *>(control(list));
    ASSERT_NE(box, nullptr);
    // Goes by the row's text through pick, so in a list where two rows share a text, the first of
    // them is picked.
    pick(list, box->itemText(index));
  }
  void click(const QString &checkBox) {
    auto *box = qobject_cast<QCheckBox *>(control(checkBox));
    ASSERT_NE(box, nullptr);
    box->click();
  }
  void switchBattleEditor(bool on) {
    // Tab 3 holds the battle page; the box is clicked only when its state differs, so calling this
    // twice with the same value does nothing the second time.
    form.tbsOptions->setCurrentIndex(3);
    if (form.battlePage->battleEditor->isChecked() != on)
      form.battlePage->battleEditor->click();
  }
};

struct EditCase {
  const char *what;
  std::function<void(EditAndSaveTest &)> edit;
  Bytes changed;
};

// Seven positions 80 bytes apart, starting at 12854 and ending at 13334.
Bytes reviveEverywhere(quint8 value) {
  Bytes bytes;
  for (int k = 0; k < 7; ++k)
    bytes[12854 + 80 * k] = value;
  return bytes;
}

// Positions are 1-based. An empty map means the save must succeed and leave the file identical,
// even when the typed enemy text is no number.
const std::vector<EditCase> &editCases() {
  static const std::vector<EditCase> cases{
      {"a level", [](EditAndSaveTest &t) { t.type("Dariel Level", "50"); }, {{12838, 50}}},
      {"an HP",
       [](EditAndSaveTest &t) { t.type("Velka HP", "777"); },
       {{12903, 0x09}, {12904, 0x03}}},
      {"a name",
       [](EditAndSaveTest &t) { t.type("Kesh Name", "Ko"); },
       {{14409, 0xAA}, {14410, 0xC8}, {14411, 0}, {14412, 0}, {14413, 0}}},
      {"a weapon",
       [](EditAndSaveTest &t) { t.pick("Dariel Weapon", catalogue::itemNameOf(5)); },
       {{12861, 5}}},
      {"a single-tech list",
       [](EditAndSaveTest &t) { t.pickRow("Ostra Techs", 8); },
       {{13389, 0xFF}}},
      {"a dual-tech list",
       [](EditAndSaveTest &t) { t.pickRow("Dariel and Velka Dual Techs", 3); },
       {{13394, 0xE0}}},
      {"a triple-tech box",
       [](EditAndSaveTest &t) {
         // Shows tab 1 before clicking chkDF.
         t.form.tbsOptions->setCurrentIndex(1);
         auto *first = t.form.findChild<QCheckBox *>("chkDF");
         ASSERT_NE(first, nullptr);
         first->click(); // learned in the sample: now unlearned
       },
       {{13409, 0}}},
      {"an empty inventory slot",
       [](EditAndSaveTest &t) {
         // Quantities lie at 12563+n for slot n: slot 1 at 12564, slot 13 at 12576.
         t.pick("Item slot 13", catalogue::itemNameOf(200));
         t.type("Item slot 13 quantity", "7");
       },
       {{12320, 200}, {12576, 7}}},
      {"an inventory quantity",
       [](EditAndSaveTest &t) { t.type("Item slot 1 quantity", "99"); },
       {{12564, 99}}},
      {"an enemy with the battle editor off",
       [](EditAndSaveTest &t) {
         t.switchBattleEditor(false);
         t.type("Enemy 1 Fire", "not even a number");
       },
       {}},
      {"an enemy with the battle editor on",
       [](EditAndSaveTest &t) {
         t.switchBattleEditor(true);
         t.type("Enemy 2 Fire", "7");
       },
       {{27779, 7}}},
      {"a party fighter with the battle editor on",
       [](EditAndSaveTest &t) {
         t.switchBattleEditor(true);
         // 65535 is the largest two-byte value, so both bytes become 0xFF.
         t.type("Character 2 HP", "65535");
       },
       {{27332, 0xFF}, {27333, 0xFF}}},
      {"have all cats",
       [](EditAndSaveTest &t) {
         t.form.tbsOptions->setCurrentIndex(4);
         t.click("Have all Cats");
       },
       {{68711, 255}}},
      {"both speed boosts",
       [](EditAndSaveTest &t) {
         t.form.tbsOptions->setCurrentIndex(4);
         t.click("Instant Speed Boosts");
         t.click("Infinite Speed Boosts");
       },
       {{3278, 0}, {3279, 0}}},
      {"the pendant",
       [](EditAndSaveTest &t) { t.pick("Pendant", "Can Open Everything"); },
       {{68628, 0xD5}}},
      {"auto revive", [](EditAndSaveTest &t) { t.pick("Auto Revive", "Yes"); },
       reviveEverywhere(255)},
  };
  return cases;
}

} // namespace

// Each case restores the same original bytes before opening, so one case's save can never feed
// into the next case.
TEST_F(EditAndSaveTest, EachEditChangesOnlyItsOwnBytes) {
  // Speed-boost bytes that the boxes would visibly change.
  const QString path = write(fixture::sampleState().set(3278, {3, 3}));
  const QByteArray original = contents(path);
  for (const EditCase &c : editCases()) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();

    ASSERT_TRUE(form.openStateFile(path)) << c.what;
    c.edit(*this);
    // Clears the messages after the edit, so a failure shows only what the save itself reported.
    prompts->messages.clear();
    EXPECT_TRUE(form.saveStateFile(path))
        << c.what << ": " << prompts->messages.join('|').toStdString();

    QByteArray expected = original;
    for (const auto &[position, value] : c.changed)
      expected[position - 1] = static_cast<char>(value);
    const QByteArray saved = contents(path);
    ASSERT_EQ(saved.size(), expected.size()) << c.what;
    // Reports every differing byte rather than stopping at the first one.
    for (qsizetype i = 0; i < saved.size(); ++i)
      if (saved[i] != expected[i])
        ADD_FAILURE() << c.what << ": position " << i + 1 << " holds " << int(quint8(saved[i]))
                      << ", expected " << int(quint8(expected[i]));
  }
}
