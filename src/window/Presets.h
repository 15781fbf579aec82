#pragma once

namespace window {

class CharacterPage;
class DualTechPage;
class PartyColumn;
class TechsPage;

// One-click edits of the Presets menu. They change controls only; nothing
// reaches the file until the user saves, and every list they set counts as
// changed by the user.

// Every character at level 99 with top values and the best equipment.
void applyEveryoneLevel99(CharacterPage &page);

// The largest money the money box takes.
void applyMaxMoney(PartyColumn &column);

// Every single, dual and triple tech learned.
void applyAllTechs(TechsPage &techs, DualTechPage &dualTechs);

} // namespace window
