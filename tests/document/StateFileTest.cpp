#include "document/StateFile.h"

#include "DocumentTesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace document {
namespace {

using fixture::SyntheticState;

QByteArray contentsOf(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

bool writeRaw(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The state a file held before a save, and different bytes to save over it.
const QByteArray &oldState() {
  static const QByteArray bytes = SyntheticState().set(14439, {0x87, 0xD6, 0x12}).bytes();
  return bytes;
}
const QByteArray &newState() {
  static const QByteArray bytes = SyntheticState().set(14439, {0x7F, 0x96, 0x98}).bytes();
  return bytes;
}

TEST(StateFileTest, ReadsTheWholeFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("game.zst"));
  ASSERT_TRUE(writeRaw(path, oldState()));

  const auto read = readStateFile(path);
  ASSERT_TRUE(std::holds_alternative<StateImage>(read));
  EXPECT_EQ(std::get<StateImage>(read).bytes(), oldState());
}

// Opening only reads, so a file the user may not write still opens.
TEST(StateFileTest, ReadsAReadOnlyFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("game.zst"));
  ASSERT_TRUE(writeRaw(path, oldState()));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

  const auto read = readStateFile(path);
  ASSERT_TRUE(std::holds_alternative<StateImage>(read));
  EXPECT_EQ(std::get<StateImage>(read).bytes(), oldState());
}

TEST(StateFileTest, AMissingPathOrAFolderIsAProblemNotAnEmptyState) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.zst")));
  const QString paths[] = {dir.filePath(QStringLiteral("missing.zst")),
                           dir.filePath(QStringLiteral("folder.zst"))};
  for (const QString &path : paths) {
    SCOPED_TRACE(path.toStdString());
    const auto read = readStateFile(path);
    ASSERT_TRUE(std::holds_alternative<FileProblem>(read));
    EXPECT_FALSE(std::get<FileProblem>(read).reason.isEmpty());
  }
  // Reading must not have created the missing file.
  EXPECT_FALSE(QFileInfo::exists(paths[0]));
}

TEST(StateFileTest, WriteReplacesTheWholeFileAndKeepsItsPermissions) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("game.zst"));
  // A longer old file shows that the new one is not written over it in place.
  ASSERT_TRUE(writeRaw(path, oldState() + QByteArray(100, 'x')));
  const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(path, permissions));

  EXPECT_EQ(writeStateFile(path, newState()), std::nullopt);
  EXPECT_EQ(contentsOf(path), newState());
  // The "User" flags only repeat the owner's for the current user.
  const auto userFlags = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
  EXPECT_EQ(QFile::permissions(path) & ~userFlags, permissions);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.zst")});
}

TEST(StateFileTest, WriteCreatesAMissingFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("new.zst"));
  EXPECT_EQ(writeStateFile(path, newState()), std::nullopt);
  EXPECT_EQ(contentsOf(path), newState());
}

// The process's file-size limit makes the temporary file take fewer bytes
// than asked, as a full disk does; the old state must survive whole.
TEST(StateFileTest, AShortWriteFailsAndLeavesTheOldFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("game.zst"));
  ASSERT_TRUE(writeRaw(path, oldState()));

  rlimit original{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit lowered = original;
  lowered.rlim_cur = 4096;
  ASSERT_LT(lowered.rlim_cur, static_cast<rlim_t>(newState().size()));
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
  // Nothing may be printed until the limit is back: output to a file would hit it.
  const auto problem = writeStateFile(path, newState());
  const int restored = setrlimit(RLIMIT_FSIZE, &original);
  std::signal(SIGXFSZ, previousHandler);
  ASSERT_EQ(restored, 0);

  ASSERT_TRUE(problem.has_value());
  EXPECT_FALSE(problem->reason.isEmpty());
  EXPECT_EQ(contentsOf(path), oldState());
  // The unfinished temporary file is cleaned away.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.zst")});
}

// A state kept behind a link (for example in the emulator's folder) is
// replaced at its target, and the link stays a link.
TEST(StateFileTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  struct Case {
    const char *what;
    QStringList links; // each links to the next; the last to the target
  };
  const Case cases[] = {
      {"one link", {QStringLiteral("link.zst")}},
      {"a link to a link", {QStringLiteral("outer.zst"), QStringLiteral("inner.zst")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("states")));
    const QString target = dir.filePath(QStringLiteral("states/game.zst"));
    ASSERT_TRUE(writeRaw(target, oldState()));
    // Relative links, as users make them.
    QString pointsTo = QStringLiteral("states/game.zst");
    for (auto link = c.links.crbegin(); link != c.links.crend(); ++link) {
      ASSERT_EQ(symlink(pointsTo.toLocal8Bit().constData(),
                        dir.filePath(*link).toLocal8Bit().constData()),
                0);
      pointsTo = *link;
    }
    const QString opened = dir.filePath(c.links.first());

    EXPECT_EQ(writeStateFile(opened, newState()), std::nullopt);
    EXPECT_EQ(contentsOf(target), newState());
    for (const QString &link : c.links)
      EXPECT_TRUE(QFileInfo(dir.filePath(link)).isSymLink()) << link.toStdString();
    EXPECT_EQ(QFileInfo(opened).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
  }
}

// Root may write anywhere, so this only shows for an ordinary user.
TEST(StateFileTest, AFileOrFolderTheUserMayNotWriteFailsAndStaysAsItWas) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root may write read-only files and folders";
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
  for (const bool lockFolder : {true, false}) {
    SCOPED_TRACE(lockFolder ? "read-only folder" : "read-only file");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("game.zst"));
    ASSERT_TRUE(writeRaw(path, oldState()));
    if (lockFolder)
      ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    else
      ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));

    const auto problem = writeStateFile(path, newState());
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);

    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->reason.isEmpty());
    EXPECT_EQ(contentsOf(path), oldState());
  }
}

} // namespace
} // namespace document
