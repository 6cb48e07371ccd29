/*
 * Turns a world into text, with the floors before the elements and each queue in its own order.
 * The lines are copies, so they outlive the generator.
 */
#include "run/world/WorldListing.h"

#include "run/RunServices.h"
#include "run/world/WorldGenerator.h"

namespace brisvale {

std::vector<std::string> listQueues(const PartQueues& queues) {
    std::vector<std::string> lines;
    const auto list = [&lines](std::string_view name, const PartQueue& queue) {
        for (const PartPtr& part : queue.parts()) {
            lines.push_back(fmt::format("{} {} {} {}", name, kindName(part->elementType), part->x, part->y));
        }
    };
    list("floor", queues.floors);
    list("element", queues.elements);
    return lines;
}

std::vector<std::string> listWorld(RunServices& services, const std::vector<int>& draws) {
    services.random.addRndNumbers(draws);
    WorldGenerator generator(WorldMetrics::from(services.config), [&services] { return services.random.rndNumber(); },
                             *services.records, {});
    // Works in whole batches, so the world may grow past `PRE_GENERATION`, and one batch is made
    // even if that is zero. The draws must be in the stream before this, as the generator takes
    // them while it lays.
    do {
        generator.generateBatch(services.PRE_GENERATION_MAX_PER_INTERVAL);
    } while (generator.metres() < services.PRE_GENERATION);
    return listQueues(generator.queues());
}

} // namespace brisvale
