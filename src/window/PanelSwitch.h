#pragma once

#include <QTabBar>
#include <QWidget>

#include <array>

namespace window {

// Shows the panel of the tab strip's selected tab, enabled, and hides and
// disables every other panel.
template <std::size_t N> void panelSwitch(const QTabBar *tabs, std::array<QWidget *, N> &panels) {
  const int selected = tabs->currentIndex();
  for (std::size_t i = 0; i < N; ++i) {
    const bool shown = static_cast<int>(i) == selected;
    panels[i]->setEnabled(shown);
    panels[i]->setVisible(shown);
  }
}

} // namespace window
