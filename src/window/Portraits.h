#pragma once

#include <QIcon>

namespace window {

// The portrait of character k (0 Dariel .. 6 Wendar), drawn from our SVGs.
QIcon portraitIcon(int character);

} // namespace window
