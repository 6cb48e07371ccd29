#pragma once

#include "screens/BasicScreen.h"

namespace brisvale {

/// The busy indicator of `DialogManager`. It lies over a screen, so it leaves the scene and the menu layer alone, and
/// lets touches through so that the form beneath can still be closed.
class Progress_Spinner final : public BasicScreen { // NOLINT(readability-identifier-naming): as its symbol is named.
public:
    Progress_Spinner();

private:
    void onAddedToStage() override;
};

} // namespace brisvale
