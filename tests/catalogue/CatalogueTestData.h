#pragma once

// Expected catalogue facts shared by the item tests, written out the way the
// game lays them out rather than derived from the catalogue's own tables.

#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace catalogue::testdata {

// Codes that name no item; everything else from 0 to 255 is in the catalogue.
inline bool isUnknownCode(int code) {
  struct Run {
    int first;
    int last;
  };
  constexpr Run unknownRuns[] = {{27, 30},   {42, 45},   {58, 58},   {73, 74},  {86, 90},
                                 {123, 123}, {148, 148}, {188, 188}, {232, 255}};
  for (const Run &run : unknownRuns) {
    if (code >= run.first && code <= run.last)
      return true;
  }
  return false;
}

struct Header {
  int firstCode;
  int leadingSpaces;
  const char *title;
  QString text() const { return QString(leadingSpaces, u' ') + QString::fromLatin1(title); }
};

inline constexpr std::array<Header, 14> headers{{
    {1, 0, "::DARIEL'S SWORDS::"},
    {17, 3, "::VELKA'S BOWS::"},
    {31, 3, "::OSTRA'S GUNS::"},
    {46, 3, "::KESH'S ARMS::"},
    {59, 3, "::PIM'S BLADES::"},
    {68, 4, "::TOVA'S FISTS::"},
    {75, 0, "::WENDAR'S SCYTHES::"},
    {91, 11, "::ARMOUR::"},
    {124, 11, "::HELMS::"},
    {149, 11, "::RELICS::"},
    {189, 11, "::ITEMS::"},
    {205, 11, "::TABS::"},
    {208, 0, "::PREHISTORIC MONEY::"},
    {212, 2, "::SCENARIO ITEMS::"},
}};

inline std::vector<int> codeRange(int first, int last) {
  std::vector<int> codes;
  for (int code = first; code <= last; ++code)
    codes.push_back(code);
  return codes;
}

inline std::vector<int> joined(std::vector<int> codes, const std::vector<int> &more) {
  codes.insert(codes.end(), more.begin(), more.end());
  return codes;
}

inline std::vector<int> asInts(const QList<quint8> &codes) {
  return std::vector<int>(codes.begin(), codes.end());
}

} // namespace catalogue::testdata
