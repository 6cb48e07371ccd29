/*
 * Builds numbered roadside boards from a frame and a poster, and lends them out from a list for
 * each number. A board keeps its poster while it is pooled.
 */
#include "run/world/AdPool.h"

#include "assets/Assets.h"
#include "assets/GameConfig.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"

namespace brisvale {
namespace {

/// The one board that has a single poster.
constexpr int COLUMN = 3;

} // namespace

BG_Ad::BG_Ad(int number, Random& random) : _number(number) {
    const std::string name = fmt::format("Free_Ad_{}", number);
    const TexturePtr frame = Assets::inst().getTexture(name);
    if (!frame) {
        return;
    }
    add<Image>(frame);

    const AdInfo& info = GameConfig::inst().ADS.at(name);
    // A draw of 0.25 gives 25, which is odd, and so poster 2; an even number gives poster 1.
    const std::string content =
        number == COLUMN ? info.content : fmt::format("{}_{}", info.content, toInt(random.next() * 100) % 2 + 1);
    const auto poster = std::make_shared<Image>(Assets::inst().requireTexture(content));
    // Scaled to the container's width alone; the height follows.
    poster->setScale(info.containerWidth / poster->width());
    poster->setPosition(info.containerX, info.containerY);
    // The frame is child 0, so index 0 slips the poster behind it.
    addChildAt(poster, info.frontContainer == 0 ? 0 : 1);
}

AdPool::BoardPtr AdPool::getAd(int number) {
    // Taking the oldest lets boards of one number, and so their posters, rotate.
    return _pool.take(
        number, [&] { return std::make_shared<BG_Ad>(number, _random); }, Pool::Order::Oldest);
}

void AdPool::returnAd(BoardPtr board) {
    const int number = board->number();
    _pool.giveBack(number, std::move(board));
}

} // namespace brisvale
