/*
 * Checks the fixed tech lists the catalogue offers for each character, for each dual-tech pair and
 * for the triple techs. A shared checker parses rows of the form "n - name". It requires numbering
 * from 0, a "No Tech" first row, distinct names and at most a trailing star, and it reports the
 * starred rows so tests can compare them with the game's. Other tests pin the index bounds, the
 * file order of pair and triple-tech controls, and how each pair's control name is built from two
 * character names.
 */
#include "catalogue/TechCatalogue.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <set>
#include <string>
#include <utility>

namespace catalogue {
namespace {

// Checks that rows read "0 - No Tech", "1 - <name>", ... with distinct names,
// and returns the row numbers whose name carries the trailing "*".
std::set<int> checkTechRows(const QStringList &rows, int expectedCount) {
  // Group 2 must start and end with a non-space character, so "3 - Spin*" yields 3 and "Spin*":
  // row 3 is starred and "Spin" is its name. A space before the star still matches here and is
  // caught after the star is chopped.
  static const QRegularExpression rowPattern(QStringLiteral("^(\\d+) - (\\S(?:.*\\S)?)$"));
  std::set<int> starred;
  EXPECT_EQ(rows.size(), expectedCount);
  // An empty list has no header row, so returning early avoids calling front() on it; the size
  // expectation above has already recorded the failure.
  if (rows.isEmpty())
    return starred;
  EXPECT_EQ(rows.front(), QStringLiteral("0 - No Tech"));
  QSet<QString> names;
  // Row 0 is checked whole above, so parsing starts at row 1, and each row's number must equal its
  // index.
  for (qsizetype n = 1; n < rows.size(); ++n) {
    SCOPED_TRACE(rows[n].toStdString());
    const QRegularExpressionMatch match = rowPattern.match(rows[n]);
    EXPECT_TRUE(match.hasMatch()) << "not of the form \"n - name\"";
    if (!match.hasMatch())
      continue;
    EXPECT_EQ(match.captured(1).toInt(), n);
    QString name = match.captured(2);
    if (name.endsWith(u'*')) {
      starred.insert(int(n));
      name.chop(1);
      EXPECT_FALSE(name.endsWith(u' ')) << "space before the star";
    }
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(u'*')) << "star inside the name";
    // Names are compared after the star is removed, so "Spin" and "Spin*" in one list count as the
    // same name.
    EXPECT_FALSE(names.contains(name)) << "name used twice in one list";
    names.insert(name);
  }
  return starred;
}

TEST(TechCatalogueTest, CharactersAreInIndexOrder) {
  const std::array<QString, characterCount> expected = {
      QStringLiteral("Dariel"), QStringLiteral("Velka"), QStringLiteral("Ostra"),
      QStringLiteral("Kesh"),   QStringLiteral("Pim"),   QStringLiteral("Tova"),
      QStringLiteral("Wendar")};
  EXPECT_EQ(characterNames(), expected);
}

TEST(TechCatalogueTest, SingleTechListsHaveNineRowsWithStarsOnTheGamesRows) {
  const std::array<std::set<int>, characterCount> starredRows = {{
      {3, 5, 6, 8},             // Dariel
      {3, 4, 5, 6, 7, 8},       // Velka
      {3, 5, 6, 8},             // Ostra
      {},                       // Kesh
      {3, 4, 6, 7},             // Pim
      {},                       // Tova
      {1, 2, 3, 4, 5, 6, 7, 8}, // Wendar
  }};
  for (int character = 0; character < characterCount; ++character) {
    SCOPED_TRACE(characterNames()[std::size_t(character)].toStdString());
    // Nine rows are the "No Tech" row plus eight techs, so starred row numbers run from 1 to 8.
    EXPECT_EQ(checkTechRows(singleTechRows(character), 9), starredRows[std::size_t(character)]);
  }
}

TEST(TechCatalogueTest, DualTechListsHaveFourRowsWithoutStars) {
  for (int pair = 0; pair < techPairCount; ++pair) {
    SCOPED_TRACE(techPairs()[std::size_t(pair)].control);
    // Four rows are "No Tech" plus three dual techs for the pair.
    EXPECT_TRUE(checkTechRows(dualTechRows(pair), 4).empty());
  }
}

TEST(TechCatalogueTest, ListIndexOutsideTheRangeGivesNoRows) {
  // 7 is one past the last of seven character indices, and 15 one past the last of fifteen pair
  // indices.
  for (int index : {-1, 7}) {
    EXPECT_TRUE(singleTechRows(index).isEmpty()) << index;
  }
  for (int index : {-1, 15}) {
    EXPECT_TRUE(dualTechRows(index).isEmpty()) << index;
  }
}

TEST(TechCatalogueTest, PairsFollowTheFileOrderAndNameTheirCharacters) {
  const char *const expectedOrder[techPairCount] = {
      "darielVelka", "darielOstra", "darielKesh", "darielPim", "darielTova",
      "velkaOstra",  "velkaKesh",   "velkaPim",   "velkaTova", "ostraKesh",
      "ostraTova",   "keshPim",     "keshTova",   "pimTova",   "pimOstra"};
  std::set<std::pair<int, int>> seen;
  for (std::size_t p = 0; p < techPairs().size(); ++p) {
    const TechPair &pair = techPairs()[p];
    SCOPED_TRACE(expectedOrder[p]);
    EXPECT_STREQ(pair.control, expectedOrder[p]);
    // The range 0 to 5 leaves out index 6, the last entry of characterNames.
    ASSERT_TRUE(pair.first >= 0 && pair.first < 6 && pair.second >= 0 && pair.second < 6)
        << "Wendar has no dual techs";
    // The control's name is the two character names, first one lower-cased.
    const QString named = characterNames()[std::size_t(pair.first)].toLower() +
                          characterNames()[std::size_t(pair.second)];
    EXPECT_EQ(QString::fromLatin1(pair.control), named);
    // std::minmax makes the key independent of order, so a pair listed again with its characters
    // swapped is still caught.
    EXPECT_TRUE(seen.insert(std::minmax(pair.first, pair.second)).second) << "pair listed twice";
  }
}

TEST(TechCatalogueTest, TripleTechsFollowTheFileOrderWithDistinctLabels) {
  const char *const expectedOrder[tripleTechCount] = {"chkDF", "chkL",  "chkAI", "chkFK", "chkFZ",
                                                      "chkDS", "chkGK", "chkTR", "chkT",  "chk3D"};
  QSet<QString> labels;
  for (std::size_t t = 0; t < tripleTechs().size(); ++t) {
    const TripleTech &tech = tripleTechs()[t];
    EXPECT_STREQ(tech.control, expectedOrder[t]);
    EXPECT_FALSE(tech.label.trimmed().isEmpty()) << expectedOrder[t];
    labels.insert(tech.label);
  }
  // The set keeps one copy of each label, so its size equals tripleTechCount only when no label
  // repeats.
  EXPECT_EQ(labels.size(), tripleTechCount);
}

} // namespace
} // namespace catalogue
