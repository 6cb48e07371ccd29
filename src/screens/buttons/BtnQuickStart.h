#pragma once

#include "screens/buttons/BtnBaseClickSound.h"

namespace brisvale {

/// Starts a run, but first offers a club to a player who has none. It never raises `CLICKED`.
class BtnQuickStart : public BtnBaseClickSound {
public:
    explicit BtnQuickStart(std::string_view symbol = "BtnQuickStart") : BtnBaseClickSound(symbol) {}

    /// The rule itself. The prompt, if there is one, goes on top of `promptParent`.
    static void quickStart(Node& promptParent);

protected:
    void onClick() override;
};

} // namespace brisvale
