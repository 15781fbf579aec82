#include "DocumentTesting.h"

#include "fixture/SampleState.h"

#include <random>

namespace document {
namespace {

using namespace documenttest;
using fixture::SyntheticState;

constexpr int record(int k) { return 12823 + 80 * k; }

// Every value the window cannot show as it is stored: name bytes outside the
// game's set, equipment its list lacks, tech bytes that are no mask, a
// pendant byte outside the table, an odd revive byte, odd inventory entries.
SyntheticState lossyState(bool crowdedInventory) {
  SyntheticState state;
  state.setVersion('1', '3');
  for (int k = 0; k < 7; ++k)
    for (int i = 0; i < 80; ++i)
      state.set(record(k) + i, static_cast<quint8>(7 * i + 13 * k + 1));
  state.set(14391, {0xA0, 0xDF, 0x00, 0xBB, 0xFF, 0x77});
  state.set(14397, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06});
  state.set(14403, {0xDE, 0xD4, 0xD3, 0xE0, 0x9F, 0xFF});

  state.set(record(0) + 38, 27);  // unknown code
  state.set(record(1) + 38, 255); // unknown code
  state.set(record(2) + 38, 17);  // Velka's bow in Ostra's hands
  state.set(record(3) + 36, 95);  // an armour as a helm
  state.set(record(4) + 38, 4);   // Dariel's sword in Pim's hands
  state.set(record(5) + 39, 188); // unknown relic
  state.set(record(6) + 37, 124); // a helm as armour
  for (int k = 0; k < 7; ++k)
    state.set(record(k) + 31, k == 1 ? 0x7E : static_cast<quint8>(0x30 + k));

  state.set(13387, {0x40, 0x81, 0xF1, 0x7F, 0x01, 0xFF, 0x3C});
  state.set(13394, {0xF0, 0x81, 0x40, 0xFF, 0x01, 0xF8, 0x7F, 0xE1, 0x20, 0x10, 0x08, 0x04, 0x02,
                    0xC1, 0x90});
  state.set(13409, {0x40, 0xFF, 0x01, 0x80, 0x00, 0x7F, 0x81, 0xC0, 0x02, 0xFE});
  state.set(68628, 0x00);
  state.set(68721, {255, 0x80}).set(68944, 255).set(68711, 0x42).set(3278, {2, 1});
  for (int position = 27204; position <= 28419; ++position)
    state.set(position, static_cast<quint8>(position * 31));

  const auto entry = [&state](int g, quint8 code, quint8 quantity) {
    state.set(12308 + g, code).set(12564 + g, quantity);
  };
  if (crowdedInventory) {
    for (int g = 0; g < 60; ++g)
      entry(g, static_cast<quint8>(g * 37 + 5), g % 7 == 3 ? 0 : static_cast<quint8>(g + 1));
  } else {
    entry(0, 0, 9);   // a quantity without an item
    entry(2, 27, 3);  // an unknown code with a quantity
    entry(4, 200, 0); // an item without a quantity
    entry(6, 189, 255);
    entry(100, 255, 1);
  }
  entry(241, 190, 2);
  entry(242, 191, 3); // never scanned
  entry(255, 1, 1);
  return state;
}

QByteArray randomBytes(int size, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  QByteArray bytes(size, '\0');
  for (char &b : bytes)
    b = static_cast<char>(byte(generator));
  return bytes;
}

// Open then save, with nothing changed, leaves every byte as it was, with
// the battle editor off or on. A file shorter than the fields grows with
// zeros only, which is what the editor read there.
TEST(SaveIdentityTest, OpenThenSaveChangesNoByte) {
  const struct {
    const char *what;
    QByteArray bytes;
  } cases[] = {
      {"an empty synthetic state", SyntheticState().bytes()},
      {"the sample state", fixture::sampleState().bytes()},
      {"lossy fields, sparse inventory", lossyState(false).bytes()},
      {"lossy fields, crowded inventory", lossyState(true).bytes()},
      {"no bytes", QByteArray()},
      {"100 random bytes", randomBytes(100, 1)},
      {"20000 random bytes", randomBytes(20000, 2)},
      {"70000 random bytes", randomBytes(70000, 3)},
      {"a whole state of random bytes", randomBytes(SyntheticState::stateSize, 4)},
  };
  for (const auto &c : cases) {
    for (const bool battleEditor : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (battleEditor ? ", battle editor on" : ""));
      const StateImage image(c.bytes);
      StateForm form = formOf(image);
      form.battle.editorOn = battleEditor;
      const QByteArray saved = savedBytes(form, image);
      ASSERT_GE(saved.size(), c.bytes.size());
      EXPECT_EQ(firstDifference(saved.left(c.bytes.size()), c.bytes), 0);
      const QByteArray grown = saved.mid(c.bytes.size());
      EXPECT_EQ(grown.count('\0'), grown.size()) << "the file grew with other bytes than zeros";
    }
  }
}

} // namespace
} // namespace document
