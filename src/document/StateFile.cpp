#include "document/StateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace document {

std::variant<StateImage, FileProblem> readStateFile(const QString &path) {
  if (QFileInfo(path).isDir())
    return FileProblem{QStringLiteral("%1 is a folder, not a state file.").arg(path)};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return FileProblem{QStringLiteral("%1 could not be opened: %2").arg(path, file.errorString())};
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return FileProblem{QStringLiteral("%1 could not be read: %2").arg(path, file.errorString())};
  return StateImage(std::move(bytes));
}

std::optional<FileProblem> writeStateFile(const QString &path, const QByteArray &bytes) {
  // QSaveFile follows a symbolic link and writes beside its target.
  QSaveFile file(path);
  const auto problem = [&] {
    return FileProblem{QStringLiteral("%1 could not be saved: %2").arg(path, file.errorString())};
  };
  if (!file.open(QIODevice::WriteOnly))
    return problem();
  // A full disk can take fewer bytes than asked without raising an error.
  if (file.write(bytes) != bytes.size()) {
    const FileProblem shortWrite = problem();
    file.cancelWriting();
    return shortWrite;
  }
  if (!file.commit())
    return problem();
  return std::nullopt;
}

} // namespace document
