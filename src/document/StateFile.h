#pragma once

#include "document/StateImage.h"

#include <QString>

#include <optional>
#include <variant>

namespace document {

// Why a file could not be read or written, in the system's words.
struct FileProblem {
  QString reason;
};

// Reads the whole file read-only. A missing or unreadable path, or a
// directory, gives the reason instead.
std::variant<StateImage, FileProblem> readStateFile(const QString &path);

// Replaces the file with these bytes atomically: the bytes go to a temporary
// file that takes the target's place only once complete, following a
// symbolic link and keeping the file's permissions. On any failure the old
// file stays as it was and the reason is returned.
std::optional<FileProblem> writeStateFile(const QString &path, const QByteArray &bytes);

} // namespace document
