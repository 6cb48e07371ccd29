#pragma once

#include "screens/BasicScreen.h"
#include "screens/result/CountUp.h"

namespace brisvale {

/// Follows a run: submits its fame, keeps the record, counts the three values into the total, has the club table show
/// the club's gain, and offers the share that doubles the fame once a day.
class ResultScreen final : public BasicScreen {
public:
    ResultScreen();

    /// A run against nobody has no winner, so this changes nothing.
    void setGameResult(int /*result*/) {}

private:
    void onAddedToStage() override;
    void drawMenu() override;
    void dispose() override;
    /// True when the run has beaten it.
    bool updateRecord();
    void stampRecordMark();
    void startCountUp();
    void onCountedUp();

    std::int32_t _distance;
    std::int32_t _stunts;
    std::int32_t _coins;
    std::int32_t _fame;
    std::unique_ptr<CountUp> _countUp;
    Handles _whileShown;
};

} // namespace brisvale
