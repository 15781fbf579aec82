#include "DocumentTesting.h"

#include <array>
#include <vector>

namespace document {
namespace {

using namespace documenttest;
using fixture::SyntheticState;

constexpr int singleTech(int character) { return 13387 + character; }
constexpr int dualTech(int pair) { return 13394 + pair; }
constexpr int tripleTech(int triple) { return 13409 + triple; }

// The game stores "n techs learned" as a byte with its top n bits set.
constexpr std::array<int, 9> singleMasks{0x00, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE, 0xFF};
constexpr std::array<int, 4> dualMasks{0x00, 0x80, 0xC0, 0xE0};

// A byte that is a learned-count mask selects its row; any other byte, and
// a mask with more bits than the list has rows, reads as row 0.
TEST(TechFieldsTest, BytesReadAsTheRowOfTheirMask) {
  enum class Kind { Single, Dual, Triple };
  struct Case {
    Kind kind;
    int index;
    quint8 byte;
    int row; // for triple techs: 1 checked, 0 not
  };
  const Case cases[] = {
      {Kind::Single, 0, 0xFF, 8}, {Kind::Single, 1, 0xFE, 7}, {Kind::Single, 2, 0x7F, 0},
      {Kind::Single, 3, 0x80, 1}, {Kind::Single, 4, 0xF8, 5}, {Kind::Single, 5, 0x40, 0},
      {Kind::Single, 6, 0x81, 0}, {Kind::Dual, 0, 0xF0, 0},   {Kind::Dual, 1, 0x80, 1},
      {Kind::Dual, 7, 0xC0, 2},   {Kind::Dual, 14, 0xE0, 3},  {Kind::Dual, 13, 0x81, 0},
      {Kind::Dual, 12, 0xFF, 0},  {Kind::Triple, 0, 0x80, 1}, {Kind::Triple, 9, 0x80, 1},
      {Kind::Triple, 3, 0x40, 0}, {Kind::Triple, 4, 0xFF, 0}, {Kind::Triple, 5, 0x81, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", index " << c.index
                                    << ", byte " << int(c.byte));
    SyntheticState state;
    switch (c.kind) {
    case Kind::Single:
      state.set(singleTech(c.index), c.byte);
      EXPECT_EQ(formOf(imageOf(state)).characters[c.index].singleTech.row, c.row);
      break;
    case Kind::Dual:
      state.set(dualTech(c.index), c.byte);
      EXPECT_EQ(formOf(imageOf(state)).techs.dual[c.index].row, c.row);
      break;
    case Kind::Triple:
      state.set(tripleTech(c.index), c.byte);
      EXPECT_EQ(formOf(imageOf(state)).techs.triple[c.index].checked, c.row == 1);
      break;
    }
  }
}

// A picked row writes its mask, whatever byte stood there, row 0 included.
TEST(TechFieldsTest, PickedRowsWriteTheirMask) {
  SyntheticState stored;
  fill(stored, singleTech(0), 7 + 15 + 10, 0x40); // no mask anywhere
  const StateImage image = imageOf(stored);

  for (int row = 0; row < 9; ++row) {
    SCOPED_TRACE(testing::Message() << "single-tech row " << row);
    const int character = row % 7;
    StateForm form = formOf(image);
    form.characters[character].singleTech.row = row;
    form.characters[character].singleTech.edited = true;
    EXPECT_EQ(bytesAt(savedBytes(form, image), singleTech(character)),
              std::vector<int>{singleMasks[row]});
  }
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(testing::Message() << "dual-tech row " << row);
    const int pair = 4 * row + 2;
    StateForm form = formOf(image);
    form.techs.dual[pair].row = row;
    form.techs.dual[pair].edited = true;
    EXPECT_EQ(bytesAt(savedBytes(form, image), dualTech(pair)), std::vector<int>{dualMasks[row]});
  }
}

// A ticked box writes 0x80 and a cleared one 0; a box nobody touched keeps
// even a byte that is neither.
TEST(TechFieldsTest, TripleTechBoxesWriteOnlyWhenTouched) {
  struct Case {
    int triple;
    quint8 stored;
    bool touched;
    bool ticked;
    int saved;
  };
  const Case cases[] = {
      {0, 0x00, true, true, 0x80},   {1, 0xFF, true, true, 0x80},   {2, 0x80, true, false, 0x00},
      {3, 0x40, true, false, 0x00},  {4, 0xFF, false, false, 0xFF}, {5, 0x40, false, false, 0x40},
      {6, 0x81, false, false, 0x81}, {9, 0x80, false, true, 0x80},
  };
  SyntheticState stored;
  for (const Case &c : cases)
    stored.set(tripleTech(c.triple), c.stored);
  const StateImage image = imageOf(stored);
  StateForm form = formOf(image);
  for (const Case &c : cases)
    if (c.touched)
      form.techs.triple[c.triple] = {c.ticked, true};
  const QByteArray saved = savedBytes(form, image);
  for (const Case &c : cases)
    EXPECT_EQ(bytesAt(saved, tripleTech(c.triple)), std::vector<int>{c.saved})
        << "triple tech " << c.triple;
}

} // namespace
} // namespace document
