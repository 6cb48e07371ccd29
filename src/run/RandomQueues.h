#pragma once

#include <deque>
#include <vector>

namespace brisvale {

class Random;

/// The three streams of draws that decide a run's world, its backgrounds and its sky. Each gives what it was fed, in
/// order, and after that fresh numbers from 0 to 99. Every call of a `rnd` function is one draw.
class RandomQueues final {
public:
    using Queue = std::deque<int>;

    explicit RandomQueues(Random& random) : _random(random) {}

    int rndNumber() { return draw(_world); }
    int rndBGNumber() { return draw(_background); }
    int rndSkyNumber() { return draw(_sky); }

    void addRndNumbers(const std::vector<int>& values) { feed(_world, values); }
    void addRndBGNumbers(const std::vector<int>& values) { feed(_background, values); }
    void addRndSkyNumbers(const std::vector<int>& values) { feed(_sky, values); }

    const Queue& rndNumberVec() const { return _world; }
    const Queue& rndBGNumberVec() const { return _background; }
    const Queue& rndSkyNumberVec() const { return _sky; }

    void clear();

private:
    int draw(Queue& queue);
    static void feed(Queue& queue, const std::vector<int>& values);

    Random& _random;
    Queue _world;
    Queue _background;
    Queue _sky;
};

/// Turns a draw into one of `count` variants, numbered from 1. A fed draw may be negative.
inline int variantOf(int draw, int count) {
    return (draw % count + count) % count + 1;
}

} // namespace brisvale
