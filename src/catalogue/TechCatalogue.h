#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace catalogue {

inline constexpr int characterCount = 7;
inline constexpr int singleTechRowCount = 9; // "0 - No Tech" and techs 1 to 8
inline constexpr int dualTechRowCount = 4;   // "0 - No Tech" and techs 1 to 3
inline constexpr int techPairCount = 15;
inline constexpr int tripleTechCount = 10;
inline const QString noTechText = QStringLiteral("0 - No Tech");

// The playable characters in character-index order (Dariel first).
const std::array<QString, characterCount> &characterNames();

// Rows of character k's single-tech list: "0 - No Tech", "1 - <name>", ...
// A character index outside 0 to 6 gives no rows.
QStringList singleTechRows(int character);

// A pair of characters sharing a dual-tech list, in the file's pair order.
struct TechPair {
  const char *control; // the list's name, e.g. "darielVelka"
  int first;           // character indices
  int second;
};
const std::array<TechPair, techPairCount> &techPairs();

// Rows of pair p's dual-tech list: "0 - No Tech" and three techs; a pair
// index outside 0 to 14 gives no rows.
QStringList dualTechRows(int pair);

// A triple tech: its check box's name and the label beside it, in file order
// (chkDF, chkL, chkAI, chkFK, chkFZ, chkDS, chkGK, chkTR, chkT, chk3D).
struct TripleTech {
  const char *control;
  QString label;
};
const std::array<TripleTech, tripleTechCount> &tripleTechs();

} // namespace catalogue
