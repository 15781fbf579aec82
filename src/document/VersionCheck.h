#pragma once

#include "document/StateImage.h"

#include <QString>

#include <optional>

namespace document {

inline const QString expectedVersion = QStringLiteral("0.6");

// The warning to show when the header's version digits (positions 24 and 26)
// are not "0" and "6"; nothing for a version 0.6 file. The warning quotes
// positions 24 to 26 as they stand, so a release that writes "143" there is
// named as such rather than as "1.3".
std::optional<QString> versionWarning(const StateImage &image);

} // namespace document
