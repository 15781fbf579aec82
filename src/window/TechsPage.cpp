#include "window/TechsPage.h"

#include "catalogue/TechCatalogue.h"
#include "document/CharacterFields.h"
#include "document/FieldNames.h"
#include "window/Dialog.h"
#include "window/EditTracking.h"
#include "window/ListOperations.h"
#include "window/PageLabels.h"
#include "window/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace window {

namespace {

// Dariel to Kesh fill the left column top down, Pim to Wendar the right one.
// Each column leaves room at its left for the portraits.
struct Column {
  int portraitLeft;
  int listLeft;
  int boxLeft;
};

constexpr std::array<Column, 2> columns{{{120, 960, 1800}, {2640, 3480, 4320}}};

constexpr int charactersPerColumn = 4;
constexpr int firstListTop = 720;
constexpr int rowPitch = 960;
constexpr int captionAboveList = 360;
constexpr int listWidth = 1455;
constexpr int listHeight = 315;
constexpr int boxWidth = 615;
constexpr int boxHeight = 285;
constexpr int captionGap = 60;
constexpr int portraitPixels = 48;

const Column &columnOf(int character) { return columns[character / charactersPerColumn]; }

int listTopOf(int character) { return firstListTop + rowPitch * (character % charactersPerColumn); }

} // namespace

TechsPage::TechsPage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("techsPage"));
  resize(pixels(5055), pixels(6015));
  const auto &names = catalogue::characterNames();

  for (int k = 0; k < document::characterCount; ++k) {
    const Column &column = columnOf(k);
    const int listTop = listTopOf(k);
    const int captionTop = listTop - captionAboveList;

    addPortrait(this, k,
                {pixels(column.portraitLeft), pixels(captionTop), portraitPixels, portraitPixels});

    techLeftCaption_[k] = new QLabel(QStringLiteral("Tech Left:"), this);

    techLeft[k] = new QLineEdit(this);
    techLeft[k]->setObjectName(QStringLiteral("techLeft%1").arg(k));
    techLeft[k]->setAccessibleName(document::characterFieldName(
        k, QString::fromLatin1(document::characterNumberFields[document::TechLeft].caption)));
    place(techLeft[k], column.boxLeft, captionTop, boxWidth, boxHeight);

    sglTech[k] = new QComboBox(this);
    sglTech[k]->setObjectName(QStringLiteral("sglTech") + names[k]);
    sglTech[k]->setAccessibleName(document::characterFieldName(k, document::singleTechCaption));
    showPickedRowInToolTip(sglTech[k]);
    place(sglTech[k], column.listLeft, listTop, listWidth, listHeight);
    trackUserEdits(sglTech[k]);
  }
  fitCaptions();
}

void TechsPage::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    fitCaptions();
}

// Each caption fits between its list's left edge and the Tech Left box, and
// is centred on the box's height.
void TechsPage::fitCaptions() {
  for (int k = 0; k < document::characterCount; ++k) {
    const Column &column = columnOf(k);
    QLabel *caption = techLeftCaption_[k];
    fitLabel(caption, pixels(column.boxLeft - column.listLeft - captionGap));
    const QRect box = techLeft[k]->geometry();
    caption->move(pixels(column.listLeft), box.top() + (box.height() - caption->height()) / 2);
  }
}

void TechsPage::clearLists() {
  for (QComboBox *list : sglTech) {
    list->clear();
    setEdited(list, false);
  }
}

void TechsPage::fillLists(Dialog &progress) {
  for (int k = 0; k < document::characterCount; ++k) {
    sglTech[k]->addItems(catalogue::singleTechRows(k));
    sglTech[k]->setCurrentIndex(0);
    widenPopupToRows(sglTech[k]);
  }
  progress.advanceProgress(document::characterCount);
}

void TechsPage::showForm(const document::StateForm &form) {
  for (int k = 0; k < document::characterCount; ++k) {
    const document::CharacterForm &character = form.characters[k];
    techLeft[k]->setText(character.numbers[document::TechLeft]);
    sglTech[k]->setCurrentIndex(character.singleTech.row);
    setEdited(sglTech[k], false);
  }
}

void TechsPage::readForm(document::StateForm &form) const {
  for (int k = 0; k < document::characterCount; ++k) {
    document::CharacterForm &character = form.characters[k];
    character.numbers[document::TechLeft] = techLeft[k]->text();
    document::Choice &choice = character.singleTech;
    choice.row = indexOfShownText(sglTech[k]);
    choice.text = sglTech[k]->currentText();
    choice.edited = isEdited(sglTech[k]);
  }
}

} // namespace window
