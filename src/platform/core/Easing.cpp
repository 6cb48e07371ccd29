/*
 * Turns a tween's time into progress, with one formula for each ease; all of them lead from 0 to
 * 1.
 */
#include "platform/core/Easing.h"

namespace brisvale {
namespace {

double cube(double value) {
    return value * value * value;
}

/// A fall and three hops, each a parabola that keeps a quarter of the height before it.
double bounce(double time) {
    const double t = time * 2.75;
    // A hop is lowest at its middle: the second gives 0.75 at t = 1.5, and 0.75 + 0.25 = 1 at its
    // ends, 1 and 2.
    const auto hop = [t](double middle, double height) { return 1 - height + (t - middle) * (t - middle); };
    if (t < 1) {
        return hop(0, 1);
    }
    if (t < 2) {
        return hop(1.5, 1.0 / 4);
    }
    return t < 2.5 ? hop(2.25, 1.0 / 16) : hop(2.625, 1.0 / 64);
}

} // namespace

double eased(Ease ease, double time) {
    constexpr double OVERSHOOT = 1.70158;
    const double rest = time - 1;
    switch (ease) {
    case Ease::In:
        return cube(time);
    case Ease::Out:
        return 1 + cube(rest);
    case Ease::InOut:
        return time < 0.5 ? 4 * cube(time) : 1 + 4 * cube(rest);
    case Ease::OutBack:
        // Runs past 1 and returns: time 0.5 already gives about 1.088.
        return 1 + rest * rest * ((OVERSHOOT + 1) * rest + OVERSHOOT);
    case Ease::OutBounce:
        return bounce(time);
    case Ease::Linear:
        break;
    }
    return time;
}

} // namespace brisvale
