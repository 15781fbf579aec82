#pragma once

#include <array>
#include <cstddef>

namespace window {

// Per-character controls: element k belongs to character k, and all seven
// share one place on the page.
template <typename Control> using CharacterControls = std::array<Control *, 7>;

// Shows element index and hides the others. The new element is shown before
// the old one is hidden, so the place is never empty during the switch.
template <typename Control, std::size_t N>
void changeControl(std::array<Control *, N> &controls, int index) {
  controls[index]->setVisible(true);
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<int>(i) != index)
      controls[i]->setVisible(false);
}

} // namespace window
