/*
 * Shares indexes out to threads through one atomic counter, with the caller working too, and
 * rethrows an error once all have ended.
 */
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace brisvale::bake {

void parallelFor(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                errors[index] = std::current_exception();
                // No new jobs start. Lower indexes were handed out earlier and still finish, so
                // the lowest failing one is reported.
                next = count;
            }
        }
    };

    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
        helpers.emplace_back(work);
    }
    work();
    // Joins the helpers, so that the errors can be read.
    helpers.clear();

    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace brisvale::bake
