/*
 * Answers each tutorial label with its gesture once the label has been shown long enough, and
 * records the labels as they change.
 */
#include "players/TutorialPlayer.h"

namespace brisvale::test {

std::optional<Gesture> TutorialPlayer::play(const Sight& sight, double seconds) {
    constexpr double READING_SECONDS = 0.6;
    static const std::map<std::string, Gesture> ANSWERS{
        {"Jump", Gesture::Tap},          {"doubleJump", Gesture::Tap},         {"jumpDown", Gesture::SwipeDown},
        {"boost", Gesture::SwipeRight},  {"dashThrough", Gesture::SwipeRight}, {"special2", Gesture::SwipeUp},
        {"special1", Gesture::SwipeLeft}};

    if (sight.lesson != _reading) {
        _reading = sight.lesson;
        _secondsRead = 0;
        if (!_reading.empty()) {
            _lessons.push_back(_reading);
        }
    }
    // The frame that brings a label already counts: at 0.25 s a frame, the answer comes on the
    // third look.
    _secondsRead += seconds;
    const auto answer = ANSWERS.find(_reading);
    if (answer == ANSWERS.end() || _secondsRead < READING_SECONDS) {
        return std::nullopt;
    }
    // Starting the count again spaces repeated answers by the same reading time, instead of one
    // every frame.
    _secondsRead = 0;
    return answer->second;
}

} // namespace brisvale::test
