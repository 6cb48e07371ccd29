/*
 * Creates the services that runs share and shuts down a run that is still going when they end.
 */
#include "run/RunServices.h"

#include "platform/Platform.h"
#include "run/PlayField.h"
#include "run/world/AdPool.h"
#include "run/world/TilePartToAdd.h"

namespace brisvale {

RunServices::RunServices(Platform& platformInUse, Display& displayInUse)
    : platform(platformInUse),
      display(displayInUse),
      assets(platform, display, config),
      random(platform.random),
      records(std::make_unique<TilePartToAddPool>()),
      adBoards(std::make_unique<AdPool>(platform.random)) {}

RunServices::~RunServices() {
    // This body runs before any member is destroyed, so the run can still use the services.
    if (PlayField* playField = PlayField::instOrNull()) {
        playField->shutDown();
    }
}

} // namespace brisvale
