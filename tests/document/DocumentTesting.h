#pragma once

// Helpers shared by the document tests: decode a synthetic state, save a form
// against it, and look at the bytes the save would leave in the file.

#include "document/StateCodec.h"
#include "document/StateFile.h"
#include "fixture/SyntheticState.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <variant>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

namespace document {

inline void PrintTo(const FieldError &error, std::ostream *out) {
  *out << error.message().toStdString();
}

inline void PrintTo(const FileProblem &problem, std::ostream *out) {
  *out << problem.reason.toStdString();
}

} // namespace document

namespace documenttest {

using document::FieldError;
using document::Patch;
using document::StateForm;
using document::StateImage;

inline StateImage imageOf(const fixture::SyntheticState &state) {
  return StateImage(state.bytes());
}

inline StateForm formOf(const StateImage &image) { return document::readState(image); }

// The save's patch; a failed save fails the test and gives no writes.
inline Patch savedPatch(const StateForm &form, const StateImage &loaded) {
  auto result = document::writeState(form, loaded);
  if (const auto *error = std::get_if<FieldError>(&result)) {
    ADD_FAILURE() << "the save failed: " << error->message().toStdString();
    return {};
  }
  return std::get<Patch>(std::move(result));
}

// The whole file as the save leaves it.
inline QByteArray savedBytes(const StateForm &form, const StateImage &loaded) {
  return loaded.patched(savedPatch(form, loaded));
}

// The field the save stops at; a save that succeeds fails the test.
inline std::optional<FieldError> saveError(const StateForm &form, const StateImage &loaded) {
  auto result = document::writeState(form, loaded);
  if (const auto *error = std::get_if<FieldError>(&result))
    return *error;
  ADD_FAILURE() << "the save succeeded but should have stopped at a field";
  return std::nullopt;
}

// Every position the patch writes.
inline std::set<int> writtenPositions(const Patch &patch) {
  std::set<int> positions;
  for (const auto &write : patch)
    positions.insert(write.position);
  return positions;
}

// count bytes from a 1-based position, as numbers so failures print readably;
// positions past the end read as 0, as the editor reads them.
inline std::vector<int> bytesAt(const QByteArray &bytes, int position, int count = 1) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    const qsizetype offset = position - 1 + i;
    values.push_back(offset < bytes.size() ? static_cast<quint8>(bytes[offset]) : 0);
  }
  return values;
}

// The first 1-based position where the two differ (a missing byte counts as
// differing), or 0 when they are equal.
inline int firstDifference(const QByteArray &a, const QByteArray &b) {
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype offset = 0; offset < common; ++offset)
    if (a[offset] != b[offset])
      return static_cast<int>(offset + 1);
  return a.size() == b.size() ? 0 : static_cast<int>(common + 1);
}

// Sets count bytes from a 1-based position to the same value.
inline void fill(fixture::SyntheticState &state, int position, int count, quint8 value) {
  for (int i = 0; i < count; ++i)
    state.set(position + i, value);
}

} // namespace documenttest
