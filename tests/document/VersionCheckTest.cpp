#include "document/VersionCheck.h"

#include "DocumentTesting.h"

namespace document {
namespace {

using fixture::SyntheticState;

// Only the digits at positions 24 and 26 decide; a warning quotes positions
// 24 to 26 as they stand, so a release writing "143" is named as such.
TEST(VersionCheckTest, WarnsForAnyVersionButZeroPointSix) {
  struct Case {
    char at24;
    char at25;
    char at26;
    const char *warningEnd; // nullptr: no warning
  };
  const Case cases[] = {
      {'0', '.', '6', nullptr},  {'0', '?', '6', nullptr},  {'0', '.', '5', "is 0.5"},
      {'1', '4', '3', "is 143"}, {'6', '.', '0', "is 6.0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.at24 << c.at25 << c.at26);
    SyntheticState state;
    state.set(24, {quint8(c.at24), quint8(c.at25), quint8(c.at26)});
    const auto warning = versionWarning(StateImage(state.bytes()));
    if (!c.warningEnd) {
      EXPECT_EQ(warning, std::nullopt);
      continue;
    }
    ASSERT_TRUE(warning.has_value());
    EXPECT_TRUE(warning->endsWith(QString::fromLatin1(c.warningEnd))) << warning->toStdString();
  }
}

// A file too short to hold a header is still checked, not refused.
TEST(VersionCheckTest, AnEmptyFileWarns) { EXPECT_TRUE(versionWarning(StateImage()).has_value()); }

} // namespace
} // namespace document
