#pragma once

#include "platform/display/Node.h"
#include "run/world/KeyedPool.h"

namespace brisvale {

class Random;

/// A roadside board: a frame, and a poster that is chosen when the board is made. Without a frame it is empty.
class BG_Ad final : public Node { // NOLINT(readability-identifier-naming)
public:
    BG_Ad(int number, Random& random);

    int number() const { return _number; }

private:
    int _number;
};

/// The idle boards, which are kept from run to run.
class AdPool final {
public:
    using BoardPtr = std::shared_ptr<BG_Ad>;

    explicit AdPool(Random& random) : _random(random) {}

    BoardPtr getAd(int number);
    void returnAd(BoardPtr board);

private:
    using Pool = KeyedPool<int, BoardPtr>;

    Random& _random;
    Pool _pool;
};

} // namespace brisvale
