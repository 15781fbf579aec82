#include "window/Presets.h"

#include "catalogue/ItemCatalogue.h"
#include "document/CharacterFields.h"
#include "window/CharacterPage.h"
#include "window/DualTechPage.h"
#include "window/EditTracking.h"
#include "window/ListOperations.h"
#include "window/PartyColumn.h"
#include "window/TechsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace window {

namespace {

using namespace document;

struct NumberPreset {
  CharacterNumber field;
  const char *text;
};

// The same for everyone; the per-character statistics below override some.
constexpr std::array<NumberPreset, 14> everyoneNumbers{{
    {Lvl, "99"},
    {HPCur, "999"},
    {HPMax, "999"},
    {MpCur, "99"},
    {MpMax, "99"},
    {Xp, "9999999"},
    {XpNext, "1"},
    {Pwr, "99"},
    {Spd, "99"},
    {Hit, "99"},
    {Ev, "99"},
    {Mag, "99"},
    {Stam, "99"},
    {MDef, "99"},
}};

constexpr std::array<CharacterNumber, 5> statisticColumns{Pwr, Stam, Mag, Hit, Ev};

// Per character: power, stamina, magic, hit, evade at level 99, and the
// equipment codes as helm, armour, weapon, relic (no weapon code: the
// weapon list's last row).
struct CharacterPreset {
  std::array<int, 5> statistics;
  std::array<std::optional<quint8>, 4> equipment;
};

const std::array<CharacterPreset, 7> characterPresets{{
    {{99, 99, 46, 37, 45}, {143, 107, std::nullopt, 186}}, // Dariel
    {{31, 74, 96, 37, 41}, {144, 108, std::nullopt, 163}}, // Velka
    {{29, 84, 99, 49, 38}, {134, 107, std::nullopt, 163}}, // Ostra
    {{99, 99, 53, 48, 36}, {143, 107, 56, 186}},           // Kesh
    {{99, 99, 56, 39, 49}, {143, 109, 66, 186}},           // Pim
    {{99, 99, 32, 80, 90}, {134, 107, std::nullopt, 186}}, // Tova
    {{99, 99, 99, 88, 74}, {137, 112, std::nullopt, 154}}, // Wendar
}};

} // namespace

void applyEveryoneLevel99(CharacterPage &page) {
  for (int k = 0; k < characterCount; ++k) {
    for (const NumberPreset &preset : everyoneNumbers)
      page.numbers[preset.field][k]->setText(QString::fromLatin1(preset.text));
    const CharacterPreset &preset = characterPresets[k];
    for (std::size_t column = 0; column < statisticColumns.size(); ++column)
      page.numbers[statisticColumns[column]][k]->setText(
          QString::number(preset.statistics[column]));
    for (std::size_t slot = 0; slot < preset.equipment.size(); ++slot) {
      QComboBox *list = page.equipment[slot][k];
      if (const auto code = preset.equipment[slot])
        selectEntryByText(list, catalogue::itemNameOf(*code));
      else
        list->setCurrentIndex(list->count() - 1);
      setEdited(list, true);
    }
  }
}

void applyMaxMoney(PartyColumn &column) {
  // Seven digits: the most the money box takes and the field stores as typed.
  column.globals[0]->setText(QStringLiteral("9999999"));
}

void applyAllTechs(TechsPage &techs, DualTechPage &dualTechs) {
  for (QComboBox *list : techs.sglTech) {
    list->setCurrentIndex(list->count() - 1);
    setEdited(list, true);
  }
  for (QComboBox *list : dualTechs.dualTech) {
    list->setCurrentIndex(list->count() - 1);
    setEdited(list, true);
  }
  for (QCheckBox *box : dualTechs.tripleTech) {
    box->setChecked(true);
    setEdited(box, true);
  }
}

} // namespace window
