/*
 * Keeps the streams as first-in, first-out queues: a draw removes the front value, feeding appends
 * behind those still waiting, and an empty queue falls back on the random source.
 */
#include "run/RandomQueues.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace brisvale {

void RandomQueues::clear() {
    _world.clear();
    _background.clear();
    _sky.clear();
}

int RandomQueues::draw(Queue& queue) {
    if (queue.empty()) {
        return toInt(_random.next() * 100);
    }
    const int value = queue.front();
    queue.pop_front();
    return value;
}

void RandomQueues::feed(Queue& queue, const std::vector<int>& values) {
    queue.insert(queue.end(), values.begin(), values.end());
}

} // namespace brisvale
