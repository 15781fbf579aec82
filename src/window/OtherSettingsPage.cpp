#include "window/OtherSettingsPage.h"

#include "document/OptionFields.h"
#include "window/EditTracking.h"
#include "window/ListOperations.h"
#include "window/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <string_view>

namespace window {

namespace {

// The boxes in the order the page shows them, which differs from the save
// order of document::optionFlags (cats come before dolls here). The first
// five stand in the page's left column, the rest in the "Bike Race" frame.
struct FlagRow {
  const char *control;
  int labelNumber;
};

constexpr std::array<FlagRow, 10> shownRows{{
    {"chkTunnips", 99},
    {"chkClones", 100},
    {"chkAllCats", 53},
    {"chkAllDolls", 54},
    {"chkAllPortals", 55},
    {"chkRace1", 48},
    {"chkRace2", 49},
    {"chkRace3", 50},
    {"chkInfinateBoost", 51},
    {"chkInstantBoost", 52},
}};
constexpr std::size_t columnRows = 5;

// Geometry in twips.
constexpr int rowPitch = 360;
constexpr int firstRowTop = 240;
constexpr int captionLeft = 120;
constexpr int columnBoxLeft = 1920;
constexpr int bikeRaceTop = 2160;
constexpr int bikeRaceFirstRow = 360;
constexpr int bikeRaceBoxLeft = 2160;
constexpr int bikeRaceWidth = 2520;
constexpr int listLeft = 2400;
constexpr int listWidth = 2535;
constexpr int listHeight = 315;

struct ListPlace {
  const char *caption;
  int labelNumber;
  const char *name;
  const char *accessibleName;
  int top;
};

constexpr ListPlace autoRevivePlace{"Auto Revive:", 47, "autoRevive", "Auto Revive", 240};
constexpr ListPlace pendantPlace{"Pendant:", 101, "comboPendant", "Pendant", 960};

constexpr std::size_t flagIndexOf(std::string_view control) {
  for (std::size_t i = 0; i < document::optionFlags.size(); ++i)
    if (document::optionFlags[i].control == control)
      return i;
  return document::optionFlags.size();
}

constexpr bool everyFlagShownOnce() {
  std::array<bool, document::optionFlags.size()> shown{};
  for (const FlagRow &row : shownRows) {
    const std::size_t i = flagIndexOf(row.control);
    if (i == shown.size() || shown[i])
      return false;
    shown[i] = true;
  }
  return true;
}
static_assert(everyFlagShownOnce());

QLabel *addCaption(QWidget *parent, const QString &text, int labelNumber, int left, int top) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("Label%1").arg(labelNumber));
  label->move(pixels(left), pixels(top) + 2);
  label->adjustSize();
  return label;
}

QComboBox *addList(QWidget *page, const ListPlace &where) {
  addCaption(page, QString::fromLatin1(where.caption), where.labelNumber, listLeft, where.top);
  auto *list = new QComboBox(page);
  list->setObjectName(QString::fromLatin1(where.name));
  list->setAccessibleName(QString::fromLatin1(where.accessibleName));
  place(list, listLeft, where.top + 240, listWidth, listHeight);
  trackUserEdits(list);
  return list;
}

void refill(QComboBox *list, const QStringList &rows) {
  list->clear();
  list->addItems(rows);
  list->setCurrentIndex(0);
  setEdited(list, false);
}

void showChoice(QComboBox *list, const document::Choice &choice) {
  list->setCurrentIndex(choice.row);
  setEdited(list, false);
}

// The row comes from the shown text, as the save has always found it; the
// stored byte of the load stays as it is.
void readChoice(const QComboBox *list, document::Choice &choice) {
  choice.row = indexOfShownText(list);
  choice.text = list->currentText();
  choice.edited = isEdited(list);
}

} // namespace

OtherSettingsPage::OtherSettingsPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OtherSettingsPage"));

  auto *bikeRace = new QGroupBox(QStringLiteral("Bike Race"), this);
  bikeRace->setObjectName(QStringLiteral("Frame2"));
  place(bikeRace, captionLeft, bikeRaceTop, bikeRaceWidth,
        bikeRaceFirstRow + rowPitch * (shownRows.size() - columnRows) + 120);

  for (std::size_t shown = 0; shown < shownRows.size(); ++shown) {
    const std::size_t i = flagIndexOf(shownRows[shown].control);
    const document::OptionFlag &flag = document::optionFlags[i];
    const bool inColumn = shown < columnRows;
    QWidget *parent = inColumn ? static_cast<QWidget *>(this) : bikeRace;
    const int top = inColumn ? firstRowTop + rowPitch * int(shown)
                             : bikeRaceFirstRow + rowPitch * int(shown - columnRows);
    const QString caption = QString::fromLatin1(flag.caption);
    addCaption(parent, caption + QLatin1Char(':'), shownRows[shown].labelNumber, captionLeft, top);

    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(flag.control));
    box->setAccessibleName(caption);
    box->move(pixels(inColumn ? columnBoxLeft : bikeRaceBoxLeft), pixels(top) + 2);
    box->adjustSize();
    flags[i] = box;
  }

  autoRevive = addList(this, autoRevivePlace);
  comboPendant = addList(this, pendantPlace);
}

void OtherSettingsPage::resetControls() {
  for (QCheckBox *box : flags)
    box->setChecked(false);
  refill(autoRevive, document::autoReviveRows());
  refill(comboPendant, document::pendantRows());
}

void OtherSettingsPage::showForm(const document::StateForm &form) {
  for (std::size_t i = 0; i < flags.size(); ++i)
    flags[i]->setChecked(form.options.flags[i].checked);
  showChoice(comboPendant, form.options.pendant);
  showChoice(autoRevive, form.options.autoRevive);
}

void OtherSettingsPage::readForm(document::StateForm &form) const {
  for (std::size_t i = 0; i < flags.size(); ++i)
    form.options.flags[i].checked = flags[i]->isChecked();
  readChoice(comboPendant, form.options.pendant);
  readChoice(autoRevive, form.options.autoRevive);
}

} // namespace window
