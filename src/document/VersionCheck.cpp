/*
 * Compares the header's version characters with "0.6" and builds a warning that quotes the header
 * as written.
 */
#include "document/VersionCheck.h"

namespace document {

namespace {
QString characterAt(const StateImage &image, int position) {
  // Each byte becomes the character with the same code, so a digit byte shows as that digit.
  return QString(QChar(image.byteAt(position)));
}
} // namespace

std::optional<QString> versionWarning(const StateImage &image) {
  const QString checked = characterAt(image, 24) + QLatin1Char('.') + characterAt(image, 26);
  if (checked == expectedVersion)
    return std::nullopt;
  const QString shown = characterAt(image, 24) + characterAt(image, 25) + characterAt(image, 26);
  return QStringLiteral("This utility has been tested for ZSnes Save State Version 0.6, the file "
                        "you are opening is ") +
         shown;
}

} // namespace document
