#include "catalogue/ItemCatalogue.h"

#include "CatalogueTestData.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace catalogue {
namespace {

using testdata::isUnknownCode;

TEST(ItemCatalogueTest, KnowsExactly213CodesAndAnswersTheRestAsUnknown) {
  int known = 0;
  int unknown = 0;
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    const QString name = itemNameOf(quint8(code));
    if (isUnknownCode(code)) {
      ++unknown;
      EXPECT_EQ(name, unknownItemText);
    } else {
      ++known;
      EXPECT_NE(name, unknownItemText);
    }
  }
  EXPECT_EQ(known, knownItemCount);
  EXPECT_EQ(unknown, 43);
  EXPECT_EQ(itemNameOf(0), QStringLiteral("Nothing"));
}

TEST(ItemCatalogueTest, NamesAreUniqueShortAndUseOnlyAllowedCharacters) {
  // Letters, digits, space, apostrophe, parentheses and full stop; no space at
  // either end, where a typed text would differ from the shown one unseen.
  static const QRegularExpression allowed(
      QStringLiteral("^[A-Za-z0-9'().]([A-Za-z0-9 '().]*[A-Za-z0-9'().])?$"));
  QSet<QString> seen;
  for (int code = 0; code <= 255; ++code) {
    if (isUnknownCode(code))
      continue;
    const QString name = itemNameOf(quint8(code));
    SCOPED_TRACE(testing::Message() << "code " << code << " " << name.toStdString());
    EXPECT_GE(name.size(), 3);
    EXPECT_LE(name.size(), 13);
    EXPECT_TRUE(allowed.match(name).hasMatch());
    EXPECT_FALSE(seen.contains(name)) << "name used twice";
    seen.insert(name);
  }
}

TEST(ItemCatalogueTest, CodeOfInvertsNameOfForEveryKnownCode) {
  for (int code = 0; code <= 255; ++code) {
    if (isUnknownCode(code))
      continue;
    EXPECT_EQ(itemCodeOf(itemNameOf(quint8(code))), std::optional<quint8>(quint8(code)))
        << "code " << code;
  }
}

TEST(ItemCatalogueTest, TextsThatAreNoItemNameGiveNoCode) {
  QStringList texts = {
      QStringLiteral("nothing"),
      QStringLiteral("NOTHING"),
      QStringLiteral(" Nothing"),
      QStringLiteral("Nothing "),
      QString(),
      unknownItemText,
      itemNameOf(1).toLower(),
      itemNameOf(231).toUpper(),
      itemNameOf(1) + u' ',
  };
  for (const testdata::Header &header : testdata::headers) {
    texts.append(header.text());
    texts.append(header.text().trimmed());
  }
  for (const QString &text : texts)
    EXPECT_EQ(itemCodeOf(text), std::nullopt) << '"' << text.toStdString() << '"';
}

} // namespace
} // namespace catalogue
