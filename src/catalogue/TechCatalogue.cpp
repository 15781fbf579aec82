/*
 * Builds the rows of the tech lists from the name tables and returns the character names, the
 * fixed table of dual-tech pairs and the triple-tech labels. techRow numbers each row, and the
 * shared "0 - No Tech" row comes first, so a row's index equals its tech number. An index out of
 * range gives an empty list instead of reaching into the tables. The character-name and
 * triple-tech tables are built once, on the first call, and returned by reference.
 */
#include "catalogue/TechCatalogue.h"

#include "catalogue/TechNames.h"

namespace catalogue {

namespace {

// The state file keeps one dual-tech byte per pair in this order; Wendar
// shares no dual techs.
constexpr std::array<TechPair, techPairCount> pairs{{
    {"darielVelka", 0, 1},
    {"darielOstra", 0, 2},
    {"darielKesh", 0, 3},
    {"darielPim", 0, 4},
    {"darielTova", 0, 5},
    {"velkaOstra", 1, 2},
    {"velkaKesh", 1, 3},
    {"velkaPim", 1, 4},
    {"velkaTova", 1, 5},
    {"ostraKesh", 2, 3},
    {"ostraTova", 2, 5},
    {"keshPim", 3, 4},
    {"keshTova", 3, 5},
    {"pimTova", 4, 5},
    {"pimOstra", 4, 2},
}};

// Row n of a tech list reads "n - <name>", so a row's index is the number of
// techs learned up to and including it.
QString techRow(int number, const QString &name) {
  return QString::number(number) + QStringLiteral(" - ") + name;
}

} // namespace

const std::array<QString, characterCount> &characterNames() {
  static const std::array<QString, characterCount> names{
      QStringLiteral("Dariel"), QStringLiteral("Velka"), QStringLiteral("Ostra"),
      QStringLiteral("Kesh"),   QStringLiteral("Pim"),   QStringLiteral("Tova"),
      QStringLiteral("Wendar"),
  };
  return names;
}

QStringList singleTechRows(int character) {
  QStringList rows;
  if (character < 0 || character >= characterCount)
    return rows;
  rows.append(noTechText);
  int number = 1;
  for (const detail::SingleTechName &tech : detail::singleTechNames[std::size_t(character)]) {
    QString name = QString::fromLatin1(tech.name);
    // The star is added before the row is numbered, so Dariel's third row reads "3 - Sparkfall*".
    if (tech.starred)
      name += QLatin1Char('*');
    rows.append(techRow(number++, name));
  }
  return rows;
}

const std::array<TechPair, techPairCount> &techPairs() { return pairs; }

QStringList dualTechRows(int pair) {
  QStringList rows;
  // Pair p's names are read from dualTechNames[p], so this bound must agree with techPairs();
  // index 0 gives Rime Cross, Aurora Mend and Glacier Edge for darielVelka.
  if (pair < 0 || pair >= techPairCount)
    return rows;
  rows.append(noTechText);
  int number = 1;
  for (const char *name : detail::dualTechNames[std::size_t(pair)])
    rows.append(techRow(number++, QString::fromLatin1(name)));
  return rows;
}

const std::array<TripleTech, tripleTechCount> &tripleTechs() {
  static const std::array<TripleTech, tripleTechCount> techs = [] {
    std::array<TripleTech, tripleTechCount> table{};
    // Index i keeps the file's flag order; each label is converted once here, and every caller
    // gets the same table by reference.
    for (std::size_t i = 0; i < table.size(); ++i) {
      table[i].control = detail::tripleTechNames[i].control;
      table[i].label = QString::fromLatin1(detail::tripleTechNames[i].label);
    }
    return table;
  }();
  return techs;
}

} // namespace catalogue
