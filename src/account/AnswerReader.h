#pragma once

#include "platform/core/Scheduler.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

namespace brisvale {

/// Reads the answers of the ranking service away from the frame loop, and hands what was read to its user in a later
/// tick. Reading takes as long as an answer is long, and one near the limit on answers takes longer than a frame. The
/// answers are read one at a time, since each holds its text and its tree while it is read, and several long ones
/// read at once would add up.
class AnswerReader final {
public:
    explicit AnswerReader(Scheduler& scheduler) : _scheduler(scheduler) {}

    template <typename Answer>
    Handle read(std::string text, std::optional<Answer> (*reader)(std::string),
                std::type_identity_t<std::function<void(std::optional<Answer>)>> use) {
        auto answer = std::make_shared<std::optional<Answer>>();
        return _scheduler.inBackground(
            [text = std::move(text), answer, reader, turn = _turn]() mutable {
                const std::scoped_lock lock(*turn);
                // The text goes with the reader, which lets it go as soon as it is read.
                *answer = reader(std::move(text));
            },
            [answer, use = std::move(use)] { use(std::move(*answer)); });
    }

private:
    Scheduler& _scheduler;
    std::shared_ptr<std::mutex> _turn = std::make_shared<std::mutex>();
};

} // namespace brisvale
