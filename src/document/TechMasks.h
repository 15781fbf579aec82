#pragma once

#include <QtGlobal>

#include <array>

namespace document {

// Techs of a list are learned in row order, so the game stores how many with
// the byte's top bits set from bit 7 down: row n is the byte with n top bits.
inline constexpr std::array<quint8, 9> singleTechMasks{0x00, 0x80, 0xC0, 0xE0, 0xF0,
                                                       0xF8, 0xFC, 0xFE, 0xFF};
inline constexpr std::array<quint8, 4> dualTechMasks{0x00, 0x80, 0xC0, 0xE0};

inline constexpr quint8 tripleTechLearned = 0x80;

// The row a stored byte stands for; a byte that is no mask reads as row 0.
template <std::size_t N> int rowOfMask(const std::array<quint8, N> &masks, quint8 byte) {
  for (std::size_t row = 0; row < N; ++row)
    if (masks[row] == byte)
      return static_cast<int>(row);
  return 0;
}

// The byte a row stands for; a row outside the list gives 0x00.
template <std::size_t N> quint8 maskOfRow(const std::array<quint8, N> &masks, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < N ? masks[row] : 0x00;
}

} // namespace document
