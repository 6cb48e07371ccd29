#pragma once

#include "run/world/WorldDraft.h"

// The lines of coins that show where a trampoline, a cannon or a glider will take the runner. Each takes one draw,
// which may also decide on no coins.
namespace brisvale {

void addTrampolinCoinChain(WorldDraft& world, const TilePartToAdd& trampolin);
/// True when the coins form an arc that leads back down.
bool addCanonCoinChain(WorldDraft& world, const TilePartToAdd& canon);
void addGliderCoinChain(WorldDraft& world, const TilePartToAdd& glider, bool isShort);

} // namespace brisvale
