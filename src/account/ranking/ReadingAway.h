#pragma once

#include "platform/core/Scheduler.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace brisvale {

/// Reads an answer of the ranking service away from the frame loop, and hands what was read to `use` in a later tick.
/// Reading takes as long as the answer is long, and one near the limit on answers takes longer than a frame.
template <typename Answer>
Handle readInBackground(Scheduler& scheduler, std::string text, std::optional<Answer> (*read)(std::string_view),
                        std::type_identity_t<std::function<void(std::optional<Answer>)>> use) {
    auto answer = std::make_shared<std::optional<Answer>>();
    return scheduler.inBackground([text = std::move(text), answer, read] { *answer = read(text); },
                                  [answer, use = std::move(use)] { use(std::move(*answer)); });
}

} // namespace brisvale
