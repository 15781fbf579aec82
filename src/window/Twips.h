#pragma once

#include <QRect>
#include <QWidget>

namespace window {

// The window is laid out in twips, as its original design was: 15 twips
// make one pixel at 96 dots per inch.
constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

inline QRect twipRect(int left, int top, int width, int height) {
  return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// Places a child widget at a position and size given in twips.
inline void place(QWidget *widget, int left, int top, int width, int height) {
  widget->setGeometry(twipRect(left, top, width, height));
}

} // namespace window
