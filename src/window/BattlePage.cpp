/*
 * Builds the battle page. It holds three party HP boxes, a switch that enables or disables the
 * battle boxes, a caution note, and seven enemy panels behind a tab bar, each with one box per
 * enemyFields row. Geometry is given in twips and converted with pixels(). showForm and readForm
 * copy texts between the boxes and a StateForm by enemy and row index. enemyOf and showEnemy let
 * the window find and reveal the panel holding a control.
 */
#include "window/BattlePage.h"

#include "document/BattleFields.h"
#include "document/FieldNames.h"
#include "window/NoteFrame.h"
#include "window/PageLabels.h"
#include "window/PanelSwitch.h"
#include "window/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTabBar>

namespace window {

namespace {

constexpr std::size_t enemyFieldCount = document::enemyFields.size();
// Index into enemyBoxes and enemyFields; that entry sits on the HP line, after the HP box.
constexpr std::size_t maxHitPointsRow = 1; // its caption is the "/" separator

// These tie the widget arrays to the field table, so a new enemy field without a box fails to
// compile; the labels hold one fewer because the "/" label is not kept.
static_assert(std::tuple_size_v<decltype(BattlePage::enemyFields)> == enemyFieldCount);
static_assert(std::tuple_size_v<decltype(BattlePage::enemyLabels)> == enemyFieldCount - 1);

// The three places an enemy field can take on its panel: the left and right
// columns, and after the HP box for the maximum HP. Twips.
enum Column { Left, AfterHitPoints, Right };

struct ColumnPlace {
  int captionLeft;
  int boxLeft;
};

// Indexed by Column: a Right field's caption starts at 2760 twips and its box at 3840.
constexpr std::array<ColumnPlace, 3> columns{{{120, 1080}, {1845, 2010}, {2760, 3840}}};

// Where each enemy field stands, keyed by the row of document::enemyFields,
// with the caption label beside it and that label's number in the window.
struct EnemyBox {
  Column column;
  int row;
  const char *caption;
  int labelNumber;
};

constexpr std::array<EnemyBox, enemyFieldCount> enemyBoxes{{
    {Left, 0, "HP:", 98},
    {AfterHitPoints, 0, "/", 86},
    {Left, 1, "M PWR:", 97},
    {Left, 2, "SPD:", 96},
    {Left, 3, "HIT%:", 95},
    {Left, 4, "EVADE%:", 94},
    {Left, 5, "M DEF:", 93},
    {Left, 6, "PWR:", 92},
    {Right, 2, "DEF:", 91},
    {Right, 3, "Lightning:", 90},
    {Right, 4, "Shadow:", 89},
    {Right, 5, "Ice:", 88},
    {Right, 6, "Fire:", 87},
}};

// Lines are 360 twips apart and boxes 285 high, which leaves a 75-twip gap between rows.
constexpr int rowPitch = 360;
constexpr int textBoxHeight = 285;
constexpr int byteBoxWidth = 615;
constexpr int wordBoxWidth = 735; // 16-bit values take up to five digits

// Page geometry in twips.
constexpr int partyTop = 240;
constexpr int partyCaptionLeft = 120;
constexpr int partyBoxLeft = 1320;
constexpr int switchCaptionLeft = 2280;
constexpr int switchLeft = 4560;
constexpr int noteLeft = 2280;
constexpr int noteTop = 600;
constexpr int noteWidth = 2655;
constexpr int noteHeight = 1200;
constexpr int enemyLeft = 120;
constexpr int enemyWidth = 4815;
constexpr int tabsTop = 2160;
constexpr int panelHeight = 2760;
constexpr int panelFirstRow = 120;
constexpr int firstPartyLabel = 44; // Label44 .. Label46
constexpr int captionGap = 60;      // between a caption and its box

// Seven tabs must share the page's width: with narrow padding first, then
// with a smaller font, but no smaller than this.
constexpr double smallestTabPointSize = 6.5;
constexpr double tabPointSizeStep = 0.5;
constexpr int tabPadding = 4; // pixels beside a tab's text, both sides together

// The application's style with narrower tabs; a style sheet would swap the
// style's tab drawing for flat boxes.
class CompactTabStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  // Only the horizontal tab padding changes; every other metric comes from the wrapped style.
  int pixelMetric(PixelMetric metric, const QStyleOption *option,
                  const QWidget *widget) const override {
    if (metric == PM_TabBarTabHSpace)
      return tabPadding;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// A caption left of a box, shrunk (or wrapped) to end before the box.
QLabel *addCaption(QWidget *parent, const QString &text, int left, int top, int boxLeft) {
  auto *label = new QLabel(text, parent);
  label->move(pixels(left), pixels(top) + 2);
  // The caption may use the space up to captionGap before its box: a Left enemy caption gets 1080
  // - 60 - 120 = 900 twips.
  fitLabel(label, pixels(boxLeft - captionGap - left));
  return label;
}

// The accessible name is the text a save error quotes for this box.
QLineEdit *addTextBox(QWidget *parent, const QString &name, const QString &accessibleName) {
  auto *box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAccessibleName(accessibleName);
  return box;
}

void compactTabs(QTabBar *tabs, int width) {
  // A proxy over a new style with the application style's name, parented to the tab bar so it is
  // deleted along with it.
  auto *style = new CompactTabStyle(QApplication::style()->name());
  style->setParent(tabs);
  tabs->setStyle(style);
  QFont font = tabs->font();
  // A pixel-sized font reports a point size of -1, so the actual point size is taken from
  // QFontInfo before stepping down.
  if (font.pointSizeF() <= 0) // the window gives its font in pixels
    font.setPointSizeF(QFontInfo(font).pointSizeF());
  // Shrinks in 0.5-point steps while the tabs are too wide, provided the next size stays at or
  // above 6.5. From 8 points it can try 7.5, 7 and 6.5, then stops, even if the tabs are still too
  // wide.
  while (tabs->sizeHint().width() > width &&
         font.pointSizeF() - tabPointSizeStep >= smallestTabPointSize) {
    font.setPointSizeF(font.pointSizeF() - tabPointSizeStep);
    tabs->setFont(font);
  }
}

} // namespace

BattlePage::BattlePage(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BattlePage"));

  for (int f = 0; f < document::partyFighterCount; ++f) {
    // The fighter rows start at tops of 240, 600 and 960 twips.
    const int top = partyTop + rowPitch * f;
    partyLabels[f] = addCaption(this, QStringLiteral("Character %1:").arg(f + 1), partyCaptionLeft,
                                top, partyBoxLeft);
    partyLabels[f]->setObjectName(QStringLiteral("Label%1").arg(firstPartyLabel + f));
    chr[f] = addTextBox(this, QStringLiteral("chr%1").arg(f + 1), document::partyFighterName(f));
    place(chr[f], partyBoxLeft, top, wordBoxWidth, textBoxHeight);
  }

  auto *switchCaption = addCaption(this, QStringLiteral("Enable battle editor:"), switchCaptionLeft,
                                   partyTop, switchLeft);
  switchCaption->setObjectName(QStringLiteral("Label58"));
  battleEditor = new QCheckBox(this);
  battleEditor->setObjectName(QStringLiteral("battleEditor"));
  battleEditor->setAccessibleName(QStringLiteral("Enable battle editor"));
  battleEditor->move(pixels(switchLeft), pixels(partyTop) + 2);
  battleEditor->adjustSize();
  connect(battleEditor, &QCheckBox::toggled, this, &BattlePage::battleEditor_Click);

  addNote(this, QStringLiteral("Frame4"), QStringLiteral("Label57"),
          QStringLiteral("This section can produce some stange results. So use with caution."),
          noteLeft, noteTop, noteWidth, noteHeight);

  tbsEnemies = new QTabBar(this);
  tbsEnemies->setObjectName(QStringLiteral("tbsEnemies"));
  tbsEnemies->setAccessibleName(QStringLiteral("Enemies"));
  // Scroll buttons and eliding are off, so all seven tabs stay whole on one row for compactTabs to
  // shrink.
  tbsEnemies->setUsesScrollButtons(false);
  tbsEnemies->setElideMode(Qt::ElideNone);
  tbsEnemies->setExpanding(true);
  for (int e = 0; e < document::enemyCount; ++e)
    tbsEnemies->addTab(QStringLiteral("Enemy %1").arg(e + 1));
  compactTabs(tbsEnemies, pixels(enemyWidth));
  // The panels start at the tab bar's own height, so a smaller tab font moves them up.
  const int tabsHeight = tbsEnemies->sizeHint().height();
  tbsEnemies->setGeometry(pixels(enemyLeft), pixels(tabsTop), pixels(enemyWidth), tabsHeight);
  connect(tbsEnemies, &QTabBar::currentChanged, this, &BattlePage::tbsEnemies_Click);

  for (int e = 0; e < document::enemyCount; ++e) {
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("enemyOptions%1").arg(e));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(pixels(enemyLeft), pixels(tabsTop) + tabsHeight, pixels(enemyWidth),
                       pixels(panelHeight));
    enemyOptions[e] = panel;

    // Counts only the labels kept in enemyLabels, so past the "/" row it runs one behind `row`.
    std::size_t caption = 0;
    for (std::size_t row = 0; row < enemyFieldCount; ++row) {
      const EnemyBox &layout = enemyBoxes[row];
      const document::NumberField &field = document::enemyFields[row];
      const ColumnPlace &column = columns[layout.column];
      const int top = panelFirstRow + rowPitch * layout.row;

      QLabel *label = addCaption(panel, QString::fromLatin1(layout.caption), column.captionLeft,
                                 top, column.boxLeft);
      label->setObjectName(QStringLiteral("Label%1_%2").arg(layout.labelNumber).arg(e));
      // The "/" separator is no caption of its own: the switch leaves it be.
      if (row != maxHitPointsRow)
        enemyLabels[caption++][e] = label;

      // The object name joins the field's control name with the 0-based enemy index; the
      // accessible name uses the 1-based enemy number.
      QLineEdit *box =
          addTextBox(panel, QStringLiteral("%1%2").arg(QLatin1String(field.control)).arg(e),
                     document::enemyFieldName(e, QString::fromLatin1(field.caption)));
      place(box, column.boxLeft, top, field.width == 2 ? wordBoxWidth : byteBoxWidth,
            textBoxHeight);
      enemyFields[row][e] = box;
    }
  }

  // Shows the current tab's panel and starts with the battle boxes disabled. setChecked(false)
  // emits nothing on an unchecked box, so the handler is called directly.
  tbsEnemies_Click();
  battleEditor->setChecked(false);
  battleEditor_Click();
}

void BattlePage::battleEditor_Click() {
  // The tab bar, the note and the switch itself stay enabled, so enemy panels can still be browsed
  // while editing is off.
  const bool enabled = battleEditor->isChecked();
  for (int f = 0; f < document::partyFighterCount; ++f) {
    partyLabels[f]->setEnabled(enabled);
    chr[f]->setEnabled(enabled);
  }
  for (int e = 0; e < document::enemyCount; ++e) {
    for (auto &labels : enemyLabels)
      labels[e]->setEnabled(enabled);
    for (auto &boxes : enemyFields)
      boxes[e]->setEnabled(enabled);
  }
}

void BattlePage::tbsEnemies_Click() { panelSwitch(tbsEnemies, enemyOptions); }

// Copies texts only; the switch keeps its state from one load to the next.
void BattlePage::showForm(const document::StateForm &form) {
  for (int f = 0; f < document::partyFighterCount; ++f)
    chr[f]->setText(form.battle.party[f]);
  for (int e = 0; e < document::enemyCount; ++e)
    for (std::size_t row = 0; row < enemyFieldCount; ++row)
      enemyFields[row][e]->setText(form.battle.enemies[e][row]);
}

// Every box is read whether or not the switch is on; the switch's state goes into editorOn.
void BattlePage::readForm(document::StateForm &form) const {
  form.battle.editorOn = battleEditor->isChecked();
  for (int f = 0; f < document::partyFighterCount; ++f)
    form.battle.party[f] = chr[f]->text();
  for (int e = 0; e < document::enemyCount; ++e)
    for (std::size_t row = 0; row < enemyFieldCount; ++row)
      form.battle.enemies[e][row] = enemyFields[row][e]->text();
}

// Gives the index of the panel that is, or contains, the control; null and controls outside every
// panel, such as the party boxes, give -1.
int BattlePage::enemyOf(const QWidget *control) const {
  for (int e = 0; e < document::enemyCount; ++e)
    if (control != nullptr &&
        (control == enemyOptions[e] || enemyOptions[e]->isAncestorOf(control)))
      return e;
  return -1;
}

// Changing the tab fires currentChanged, which switches panels; the current index again emits
// nothing.
void BattlePage::showEnemy(int enemy) { tbsEnemies->setCurrentIndex(enemy); }

} // namespace window
