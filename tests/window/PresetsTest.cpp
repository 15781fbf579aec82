// The Presets menu: refused before a load, and exactly its values after.
#include "WindowFixture.h"

#include "catalogue/ItemCatalogue.h"
#include "document/CharacterFields.h"
#include "fixture/SampleState.h"
#include "window/CharacterPage.h"
#include "window/ListOperations.h"

#include <QComboBox>

#include <array>

using PresetsTest = WindowTest;

namespace {

using Click = void (window::Form1::*)();
const std::array<Click, 3> presetItems{&window::Form1::mnuPresetsMax_Click,
                                       &window::Form1::mnuPresetsMaxMny_Click,
                                       &window::Form1::mnuPresetsTechs_Click};

} // namespace

TEST_F(PresetsTest, EachPresetAsksForAGameFirst) {
  for (const Click click : presetItems) {
    prompts->messages.clear();
    (form.*click)();
    EXPECT_EQ(prompts->messages, QStringList{"Please load a game before using presets."});
  }
  EXPECT_TRUE(form.characterPage->numbers[document::Lvl][0]->text().isEmpty());
}

TEST_F(PresetsTest, EveryoneLevel99WritesDarielsBytes) {
  const QString path = write(fixture::sampleState());
  ASSERT_TRUE(form.openStateFile(path));
  form.mnuPresetsMax_Click();
  ASSERT_TRUE(form.saveStateFile(path));
  const QByteArray bytes = contents(path);

  struct Expected {
    int position;
    quint8 value;
  };
  const std::array<Expected, 24> expected{{
      {12838, 99},   {12823, 0xE7}, {12824, 0x03}, {12825, 0xE7},        {12826, 0x03},
      {12827, 99},   {12829, 99},   {12839, 0x7F}, {12840, 0x96},        {12841, 0x98},
      {12863, 0x01}, {12864, 0x00}, {12831, 99},   {12832, 99},          {12833, 99},
      {12834, 46},   {12835, 37},   {12836, 45},   {12837, 99},          {12859, 143},
      {12860, 107},  {12861, 85},   {12862, 186},  {12861 + 80 * 3, 56}, // Kesh's named weapon, not
                                                                         // his list's last row
  }};
  for (const Expected &e : expected)
    EXPECT_EQ(quint8(bytes[e.position - 1]), e.value) << "position " << e.position;
  EXPECT_EQ(form.characterPage->equipment[2][4]->currentText(), catalogue::itemNameOf(66));
}

TEST_F(PresetsTest, AWeaponListSetByPositionKeepsItsMark) {
  // Dariel holds one of Velka's bows, which his list lacks.
  const QString path = write(fixture::sampleState().set(12861, 17).set(12859, 27));
  ASSERT_TRUE(form.openStateFile(path));
  ASSERT_TRUE(window::isMarked(form.characterPage->equipment[2][0]));
  ASSERT_TRUE(window::isMarked(form.characterPage->equipment[0][0]));
  form.mnuPresetsMax_Click();
  EXPECT_TRUE(window::isMarked(form.characterPage->equipment[2][0]));
  EXPECT_FALSE(window::isMarked(form.characterPage->equipment[0][0]));
}

TEST_F(PresetsTest, MaxMoneyStoresTheLargestTypedMoney) {
  const QString path = write(fixture::sampleState());
  ASSERT_TRUE(form.openStateFile(path));
  form.mnuPresetsMaxMny_Click();
  ASSERT_TRUE(form.saveStateFile(path));
  const QByteArray bytes = contents(path);
  EXPECT_EQ(bytes.mid(14438, 3), QByteArray::fromHex("7F9698"));
}

TEST_F(PresetsTest, AllTechsLearnsEveryTechAndLeavesTechLeft) {
  const QString path = write(fixture::sampleState());
  const QByteArray before = contents(path);
  ASSERT_TRUE(form.openStateFile(path));
  form.mnuPresetsTechs_Click();
  form.mnuPresetsTechs_Click(); // twice is the same as once
  ASSERT_TRUE(form.saveStateFile(path));
  const QByteArray bytes = contents(path);
  EXPECT_EQ(bytes.mid(13386, 7), QByteArray(7, char(0xFF)));
  EXPECT_EQ(bytes.mid(13393, 15), QByteArray(15, char(0xE0)));
  EXPECT_EQ(bytes.mid(13408, 10), QByteArray(10, char(0x80)));
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(bytes.mid(12822 + 80 * k + 42, 2), before.mid(12822 + 80 * k + 42, 2));
}
