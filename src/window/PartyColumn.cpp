/*
 * Builds the left column: seven character buttons with portraits, a separator line, captions and
 * the line edits for the global values, all placed in twips. A click on button k emits
 * characterClicked(k) with that character's index. The line edits sit in globals in the row order
 * of document::globalFields. showForm and readForm copy text between them and form.globals.numbers
 * by that same row.
 */
#include "window/PartyColumn.h"

#include "catalogue/TechCatalogue.h"
#include "document/GlobalFields.h"
#include "window/PageLabels.h"
#include "window/Portraits.h"
#include "window/Twips.h"
#include "window/TypingLimit.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace window {

namespace {

// The object name and top-left corner, in twips, of one character button.
struct ButtonPlace {
  const char *control;
  int left;
  int top;
};

// Two buttons a row, in character order.
constexpr std::array<ButtonPlace, 7> buttonPlaces{{
    {"Command2", 240, 120},
    {"Command6", 1320, 120},
    {"Command4", 240, 1320},
    {"Command7", 1320, 1320},
    {"Command3", 240, 2520},
    {"Command1", 1320, 2520},
    {"Command5", 240, 3720},
}};

// Where each global value's box stands, by row of document::globalFields.
struct BoxPlace {
  int left;
  int top;
  int width;
  int typingLimit; // 0: none
};

// Indexed by row of document::globalFields, so the four play time boxes run right to left from row
// 3 at 1560 twips to row 6 at 600.
constexpr std::array<BoxPlace, 7> boxPlaces{{
    {1080, 5160, 1335, document::moneyTypingLimit}, // money
    {1440, 6240, 975, 0},                           // number of saves
    {1080, 5520, 1335, 0},                          // silver points
    {1560, 5880, 255, 1},                           // play time, shown last
    {1320, 5880, 255, 1},
    {840, 5880, 255, 1},
    {600, 5880, 255, 1}, // play time, shown first
}};

struct Caption {
  const char *text;
  int left;
  int top;
  int controlLeft; // where the box to its right begins
};

// controlLeft bounds each caption's width; for example, "Money" gets 1080 - 120 = 960 twips before
// its box.
constexpr std::array<Caption, 5> captions{{
    {"Money", 120, 5160, 1080},
    {"Silver Points", 120, 5520, 1080},
    {"Time", 120, 5880, 600},
    {":", 1200, 5880, 1320},
    {"Number of Saves", 120, 6240, 1440},
}};

} // namespace

PartyColumn::PartyColumn(QWidget *parent) : QWidget(parent) {
  const auto &names = catalogue::characterNames();
  // buttonPlaces, names and buttons are all indexed by k up to characterCount.
  for (int k = 0; k < document::characterCount; ++k) {
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(buttonPlaces[k].control));
    button->setText(names[k]);
    button->setAccessibleName(names[k]);
    button->setIcon(portraitIcon(k));
    button->setIconSize(QSize(pixels(675), pixels(675)));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Each button is 855 by 1095 twips with a 675-twip square icon above its text.
    place(button, buttonPlaces[k].left, buttonPlaces[k].top, 855, 1095);
    // k is captured by value, so each button reports its own index.
    connect(button, &QToolButton::clicked, this, [this, k] { emit characterClicked(k); });
    buttons[k] = button;
  }

  auto *line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  place(line, 0, 5040, 2520, 30);

  for (const Caption &caption : captions) {
    auto *label = new QLabel(QString::fromLatin1(caption.text), this);
    label->move(pixels(caption.left), pixels(caption.top) + 2);
    // The limit is the twip gap to the box converted to pixels, less 3 pixels of clearance.
    fitLabel(label, pixels(caption.controlLeft - caption.left) - 3);
  }
  // One row indexes boxPlaces, globalFields and globals alike, so the three must stay in the same
  // order.
  for (std::size_t row = 0; row < globals.size(); ++row) {
    const BoxPlace &box = boxPlaces[row];
    const auto &field = document::globalFields[row];
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(field.control));
    edit->setAccessibleName(QString::fromLatin1(field.caption));
    limitTyping(edit, box.typingLimit);
    place(edit, box.left, box.top, box.width, 285);
    globals[row] = edit;
  }
}

// Text passes through unchanged here; no number is parsed or checked in either direction.
void PartyColumn::showForm(const document::StateForm &form) {
  for (std::size_t row = 0; row < globals.size(); ++row)
    globals[row]->setText(form.globals.numbers[row]);
}

void PartyColumn::readForm(document::StateForm &form) const {
  for (std::size_t row = 0; row < globals.size(); ++row)
    form.globals.numbers[row] = globals[row]->text();
}

} // namespace window
