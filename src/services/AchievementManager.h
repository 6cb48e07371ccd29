#pragma once

#include "platform/Platform.h"
#include "services/Achievement.h"

#include <string_view>
#include <vector>

namespace brisvale {

class ISocialGaming;

/// Keeps the progress of the ten achievements, saves it after every change and reports each change to the games
/// service.
class AchievementManager final : public Current<AchievementManager> {
public:
    AchievementManager(Platform& platform, ISocialGaming& socialGaming);

    /// Builds the table and restores the saved progress. The first use does so too.
    void init();

    /// Overwrites: a shorter run lowers the progress again, though no unlock is taken back.
    void setProgress(std::string_view id, double value = 1);
    void increaseProgress(std::string_view id, double amount);
    /// Null for an unknown id.
    Achievement* getAchievementById(std::string_view id);

    void reportAll();
    /// Shows the list.
    void showAchievement();

private:
    void restore();
    void save();

    Platform& _platform;
    ISocialGaming& _socialGaming;
    std::vector<Achievement> _achievements;
};

} // namespace brisvale
