#include "soak/MoodyService.h"

#include "soak/Dice.h"

#include <array>

namespace brisvale::test {
namespace {

std::string babble(const std::string& truth, Dice& dice) {
    const std::array<std::string, 5> answers{"", "<html>\xFF\xFE Wi-Fi login", "<html><body>Welcome!</body></html>",
                                             R"({"error": true})", truth.substr(0, dice.below(truth.size()))};
    return dice.pick(answers);
}

/// Replaces some of the texts between the tags.
std::string lie(const std::string& truth, Dice& dice) {
    const std::array<std::string, 12> absurd{
        "",    "0",     "-1", "2147483647", "-2147483648",   "99999999999999999999",
        "NaN", "1e308", "3",  "\xC3\x28",   "&lt;b&gt;%s{}", std::string(300, 'W')};
    const std::size_t rarity = dice.pick(std::array{1U, 3U, 10U});
    std::string answer;
    std::size_t copied = 0;
    for (std::size_t end = truth.find("</"); end != std::string::npos; end = truth.find("</", end + 1)) {
        // In `<a>5</a>` this is where the 5 begins. Between two closing tags the text is empty and
        // may be filled as well. Without any `>` before it, `npos + 1` wraps to 0, the start of
        // the answer.
        const std::size_t start = truth.rfind('>', end) + 1;
        if (dice.oneIn(rarity)) {
            answer += truth.substr(copied, start - copied) + dice.pick(absurd);
            copied = end;
        }
    }
    return answer + truth.substr(copied);
}

} // namespace

MoodyService::MoodyService() {
    // The server is up already, but delivery is still off, so no request is answered before the
    // account exists.
    _sound.accounts().add({LOGIN, PASSWORD, "Countess"});
}

MoodyService::~MoodyService() {
    // Requests still held in `answer` would otherwise wait for ever while the server stops.
    setDelivering(true);
}

std::string MoodyService::settings() const {
    return fmt::format("<ranking><url>{0}/{1}</url></ranking><partner><server>{0}</server><site>{0}</site></partner>",
                       _server.url(), standins::RankingService::SERVLET);
}

void MoodyService::setMood(Mood mood, std::uint64_t whim) {
    const std::scoped_lock lock(_mutex);
    _mood = mood;
    _whim = whim;
}

void MoodyService::setDelivering(bool delivering) {
    const std::scoped_lock lock(_mutex);
    _delivering = delivering;
    _changed.notify_all();
}

standins::Reply MoodyService::answer(const standins::Request& request) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _delivering; });
    if (_mood == Mood::Gone || _mood == Mood::Overloaded) {
        return {.status = _mood == Mood::Gone ? 0 : 503};
    }
    standins::Reply reply = _sound.answer(request);
    if (_mood != Mood::Sound) {
        // Under one whim, equal answers are spoilt equally, in whatever order the requests come.
        Dice dice(_whim + reply.body.size());
        reply.body = _mood == Mood::Babbling ? babble(reply.body, dice) : lie(reply.body, dice);
    }
    return reply;
}

} // namespace brisvale::test
