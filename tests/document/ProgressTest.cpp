#include "document/Progress.h"

#include "DocumentTesting.h"

#include "document/StateCodec.h"

namespace document {
namespace {

using fixture::SyntheticState;

// The bar takes a step only while its maximum stays strictly above the new
// value, so it never shows "finished" while the load is still running.
TEST(ProgressTest, AStepThatWouldReachTheMaximumIsNotTaken) {
  struct Case {
    double start;
    double step;
    double expected;
  };
  const Case cases[] = {
      {980, 20, 980}, {980, 19, 999}, {0, 1000, 0}, {0, 999, 999}, {999, 1, 999},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.step);
    Progress progress(1000);
    progress.advanceProgress(c.start);
    ASSERT_EQ(progress.value(), c.start);
    progress.advanceProgress(c.step);
    EXPECT_EQ(progress.value(), c.expected);
  }
}

// The load's steps all fit below the bar's maximum, whatever the inventory
// holds: the bar moves with every step and never reaches the end.
TEST(ProgressTest, TheLoadsStepsStayBelowTheMaximum) {
  SyntheticState full;
  for (int entry = 0; entry < 242; ++entry)
    full.set(12308 + entry, 189).set(12564 + entry, 1);
  const struct {
    const char *what;
    QByteArray bytes;
  } cases[] = {
      {"an empty inventory, every entry scanned", SyntheticState().bytes()},
      {"a full inventory", full.bytes()},
      {"an empty file", QByteArray()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Progress progress;
    double stepped = 0;
    readState(StateImage(c.bytes), [&](int n) {
      EXPECT_GT(n, 0);
      stepped += n;
      progress.advanceProgress(n);
    });
    EXPECT_GT(stepped, 0);
    EXPECT_EQ(progress.value(), stepped) << "a step was swallowed at the maximum";
    EXPECT_LT(progress.value(), progress.maximum());
  }
}

} // namespace
} // namespace document
