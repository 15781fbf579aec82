#pragma once

#include <QString>
#include <QStringView>

namespace catalogue {

// The game stores names in its own one-byte character set: A-Z from 0xA0,
// a-z from 0xBA, 0-9 from 0xD4 and "!" at 0xDE.

// The display character of a game byte; a space for any byte outside the set.
QString nameCharOf(quint8 byte);

// The game byte of one display character; 0x00 for anything outside the set,
// the space and the empty text included.
quint8 nameByteOf(QStringView character);

// True when the game can store this display character.
bool isNameCharacter(QChar character);

} // namespace catalogue
