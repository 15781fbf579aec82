#pragma once

// Layout checks for the tabbed pages: a page must show every caption whole,
// keep its controls inside the page and their frames, and lay no control over
// another, in the application's font and in the main window's smaller one.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace pagelayout {

// The caption just left of a box on its row, among the box's siblings.
inline const QLabel *captionLeftOf(const QWidget *box) {
  const QLabel *nearest = nullptr;
  for (const QLabel *label :
       box->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
    const bool sameRow =
        label->geometry().bottom() >= box->y() && label->y() <= box->geometry().bottom();
    if (sameRow && label->geometry().right() < box->x() &&
        (nearest == nullptr || label->x() > nearest->x()))
      nearest = label;
  }
  return nearest;
}

// The size the main window gives each page (5055 x 6015 twips).
inline constexpr QSize pageSize{337, 401};

struct WindowFont {
  const char *label;
  int pixelSize; // 0: the application's font
};

inline constexpr std::array<WindowFont, 2> windowFonts{{
    {"application font", 0},
    {"main window's 11 px font", 11},
}};

// A page built inside a parent with the given font, as the main window builds
// it, so that the page measures its captions in that font.
template <typename Page> struct PageInFont {
  explicit PageInFont(const WindowFont &font) {
    if (font.pixelSize > 0) {
      QFont compact = holder.font();
      compact.setPixelSize(font.pixelSize);
      holder.setFont(compact);
    }
    page = new Page(&holder);
    page->setGeometry(QRect(QPoint(), pageSize));
  }
  QWidget holder;
  Page *page = nullptr;
};

inline QRect rectOn(const QWidget *page, const QWidget *control) {
  return {control->mapTo(page, QPoint()), control->size()};
}

// What a user sees as one control: captions, boxes, lists, tab strips and
// frames, without the parts inside a list.
inline QList<QWidget *> shownControls(QWidget *page) {
  QList<QWidget *> shown;
  for (QWidget *widget : page->findChildren<QWidget *>()) {
    const bool control = qobject_cast<QLabel *>(widget) || qobject_cast<QLineEdit *>(widget) ||
                         qobject_cast<QComboBox *>(widget) || qobject_cast<QCheckBox *>(widget) ||
                         qobject_cast<QTabBar *>(widget) || qobject_cast<QGroupBox *>(widget);
    if (control && widget->isVisibleTo(page) && !qobject_cast<QComboBox *>(widget->parentWidget()))
      shown << widget;
  }
  return shown;
}

inline std::string describe(const QWidget *control) {
  QString text = control->objectName();
  if (const auto *label = qobject_cast<const QLabel *>(control))
    text += QStringLiteral(" \"%1\"").arg(label->text());
  return text.toStdString();
}

// A caption shows its whole text: on one line, or wrapped within its height.
inline void expectWholeText(const QLabel *label) {
  if (label->wordWrap()) {
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << describe(label);
  } else {
    EXPECT_LE(label->sizeHint().width(), label->width()) << describe(label);
    EXPECT_LE(label->sizeHint().height(), label->height()) << describe(label);
  }
}

// Every control lies inside the page and inside its parent, shows its caption
// whole and covers no other control except its own parts.
inline void expectCleanLayout(QWidget *page, const QList<QWidget *> &shown) {
  ASSERT_FALSE(shown.isEmpty());
  for (QWidget *control : shown) {
    EXPECT_TRUE(QRect(QPoint(), pageSize).contains(rectOn(page, control))) << describe(control);
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
        << describe(control) << " sticks out of its parent";
    if (const auto *label = qobject_cast<QLabel *>(control))
      expectWholeText(label);
  }
  for (int i = 0; i < shown.size(); ++i)
    for (int j = i + 1; j < shown.size(); ++j) {
      QWidget *a = shown[i];
      QWidget *b = shown[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a))
        continue;
      EXPECT_FALSE(rectOn(page, a).intersects(rectOn(page, b)))
          << describe(a) << " overlaps " << describe(b);
    }
}

inline void expectCleanLayout(QWidget *page) { expectCleanLayout(page, shownControls(page)); }

} // namespace pagelayout
