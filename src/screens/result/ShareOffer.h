#pragma once

#include "kit/buttons/BtnBaseScene.h"

#include <cstdint>

namespace brisvale {

/// The result's share button, and the line beside it. The first share of a calendar day credits the run's fame again.
class ShareOffer final : public Node {
public:
    ShareOffer(std::int32_t fame, std::int32_t distance);

private:
    void share();
    void onShared();
    std::string message() const;

    std::int32_t _fame;
    std::int32_t _distance;
    std::shared_ptr<BtnBaseScene> _button;
    std::shared_ptr<TextField> _bonusText;
    Handle _success;
    Handle _failure;
};

} // namespace brisvale
