#include "window/ItemsPage.h"

#include "catalogue/ItemCatalogue.h"
#include "document/FieldNames.h"
#include "window/Dialog.h"
#include "window/EditTracking.h"
#include "window/ListOperations.h"
#include "window/NoteFrame.h"
#include "window/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringListModel>

#include <algorithm>
#include <cmath>

namespace window {

namespace {

// Design geometry in twips. The rows stand 360 twips apart inside the
// scrolled box, which starts 120 twips below the top of its frame.
constexpr int rowPitch = 360;
constexpr int boxTop = 120;
constexpr int boxHeight = 12975;
constexpr int frameHeight = 5775;
constexpr int listHeight = 315;
constexpr int quantityHeight = 285;
constexpr int scrollStep = 500;
constexpr int initialScrollMaximum = 7300;

// The catalogue fill steps the progress bar once per item code 0 to 231,
// whether or not the code makes a row.
constexpr int inventoryFillSteps = 232;

// The scroll range the change handler sets: half the box's height plus 800,
// rounded half to even (7288 for the design height).
int scrollMaximum() { return static_cast<int>(std::nearbyint(boxHeight / 2.0 + 800)); }

// Rounds to the nearest pixel on both sides of zero; the box's top goes
// negative as it scrolls up.
int signedPixels(int twips) { return static_cast<int>(std::lround(double(twips) / twipsPerPixel)); }

} // namespace

ItemsPage::ItemsPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ItemsPage"));
  addNote(this, QStringLiteral("Frame3"), QStringLiteral("Label56"),
          QStringLiteral("Currently only the first 35 slots are editable."), 3240, 240, 1815, 855);

  itemFrame = new QFrame(this);
  itemFrame->setObjectName(QStringLiteral("itemFrame"));
  place(itemFrame, 120, 120, 3015, frameHeight);

  itemPBox = new QWidget(itemFrame);
  itemPBox->setObjectName(QStringLiteral("itemPBox"));
  place(itemPBox, 0, boxTop, 2775, boxHeight);

  inventoryRows_ = new QStringListModel(this);
  for (int k = 0; k < document::inventorySlotCount; ++k) {
    auto *list = new QComboBox(itemPBox);
    list->setObjectName(QStringLiteral("comboItems%1").arg(k));
    list->setAccessibleName(document::itemSlotName(k));
    list->setEditable(true);
    // Typed text is passed to the save as it stands; it never becomes a row.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setModel(inventoryRows_);
    place(list, 0, rowPitch * k, 2055, listHeight);
    trackUserEdits(list);
    comboItems[k] = list;

    auto *quantity = new QLineEdit(itemPBox);
    quantity->setObjectName(QStringLiteral("itemAmount%1").arg(k));
    quantity->setAccessibleName(document::itemQuantityName(k));
    place(quantity, 2040, rowPitch * k, 615, quantityHeight);
    itemAmount[k] = quantity;
  }

  itemScrollBar = new QScrollBar(Qt::Vertical, itemFrame);
  itemScrollBar->setObjectName(QStringLiteral("itemScrollBar"));
  itemScrollBar->setAccessibleName(QStringLiteral("Inventory scroll bar"));
  itemScrollBar->setRange(0, initialScrollMaximum);
  itemScrollBar->setSingleStep(scrollStep);
  itemScrollBar->setPageStep(scrollStep);
  place(itemScrollBar, 2760, 120, 255, 5655);
  connect(itemScrollBar, &QScrollBar::valueChanged, this, &ItemsPage::itemScrollBar_Change);

  // Tabbing into a row that is scrolled out of the frame brings it into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
    if (const int slot = slotOf(now); slot >= 0)
      scrollToSlot(slot);
  });
}

void ItemsPage::itemScrollBar_Change(int) {
  itemScrollBar->setMaximum(scrollMaximum());
  // Read the value again: lowering the maximum may just have clamped it.
  const int value = itemScrollBar->value();
  itemPBox->move(itemPBox->x(), signedPixels(boxTop - value));
}

void ItemsPage::clearLists() {
  inventoryRows_->setStringList({});
  for (int k = 0; k < document::inventorySlotCount; ++k) {
    itemAmount[k]->setText(QStringLiteral("0"));
    setEdited(comboItems[k], false);
  }
}

void ItemsPage::fillLists(Dialog &progress) {
  inventoryRows_->setStringList(catalogue::inventoryRows());
  for (QComboBox *list : comboItems)
    list->setCurrentIndex(0);
  for (int step = 0; step < inventoryFillSteps; ++step)
    progress.advanceProgress(1);
}

void ItemsPage::showForm(const document::StateForm &form) {
  for (int k = 0; k < document::inventorySlotCount; ++k) {
    const document::InventorySlotForm &slot = form.inventory[k];
    QComboBox *list = comboItems[k];
    const bool listed = selectEntryByText(list, slot.item.text);
    list->setToolTip(listed ? QString()
                            : QStringLiteral("The state holds item code %1, which this list "
                                             "lacks; it is kept unless you pick or type an item.")
                                  .arg(slot.item.stored));
    itemAmount[k]->setText(slot.quantity);
    setEdited(list, false);
  }
}

void ItemsPage::readForm(document::StateForm &form) const {
  for (int k = 0; k < document::inventorySlotCount; ++k) {
    document::InventorySlotForm &slot = form.inventory[k];
    const QComboBox *list = comboItems[k];
    slot.item.text = list->currentText();
    slot.item.row = list->currentIndex();
    slot.item.edited = isEdited(list);
    slot.quantity = itemAmount[k]->text();
  }
}

int ItemsPage::slotOf(const QWidget *control) const {
  if (control == nullptr)
    return -1;
  for (int k = 0; k < document::inventorySlotCount; ++k)
    if (control == comboItems[k] || control == comboItems[k]->lineEdit() ||
        control == itemAmount[k])
      return k;
  return -1;
}

void ItemsPage::scrollToSlot(int slot) {
  // The row's top and bottom in the frame at the current value, in twips.
  const int value = itemScrollBar->value();
  const int rowTop = boxTop - value + rowPitch * slot;
  const int rowBottom = rowTop + listHeight;
  int wanted = value;
  if (rowTop < 0)
    wanted = value + rowTop;
  else if (rowBottom > frameHeight)
    wanted = value + rowBottom - frameHeight;
  itemScrollBar->setValue(std::clamp(wanted, 0, scrollMaximum()));
}

} // namespace window
