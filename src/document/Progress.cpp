/*
 * Steps the load's progress bar forward, always stopping short of its maximum.
 */
#include "document/Progress.h"

namespace document {

void Progress::advanceProgress(double n) {
  if (maximum_ > value_ + n)
    value_ += n;
}

} // namespace document
