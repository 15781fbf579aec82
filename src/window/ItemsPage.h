#pragma once

#include "document/StateForm.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLineEdit;
class QScrollBar;
class QStringListModel;

namespace window {

class Dialog;

// The "Items" page: the 36 inventory slots as a scrolling column of rows,
// each an item list (which also takes typed names) and a quantity box.
class ItemsPage : public QWidget {
  Q_OBJECT
public:
  explicit ItemsPage(QWidget *parent = nullptr);

  void clearLists(); // every list emptied, every quantity "0"
  void fillLists(Dialog &progress);

  void showForm(const document::StateForm &form);
  void readForm(document::StateForm &form) const;

  // The slot a control belongs to, or -1; and scrolling so a slot shows.
  int slotOf(const QWidget *control) const;
  void scrollToSlot(int slot);

  std::array<QComboBox *, document::inventorySlotCount> comboItems{};
  std::array<QLineEdit *, document::inventorySlotCount> itemAmount{};
  QFrame *itemFrame = nullptr;
  QWidget *itemPBox = nullptr;
  QScrollBar *itemScrollBar = nullptr;

private:
  void itemScrollBar_Change(int value);

  // One model serves all 36 lists: 36 copies of 227 rows would make every
  // load fill 8172 rows.
  QStringListModel *inventoryRows_ = nullptr;
};

} // namespace window
