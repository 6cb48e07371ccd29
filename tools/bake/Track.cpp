/*
 * Reads a track of keys and gives its value at a frame. The constructor parses the keys, closes a
 * loop with a copy of the first key one period on, and then sets the slopes, which need the
 * finished list; at and leapsAfter only read. Both bring the frame into the loop and then search
 * for the stretch around it, which relies on keys in strictly rising order.
 */
#include "bake/Track.h"

#include "bake/Geometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace brisvale::bake {
namespace {

/// The harmonic mean is never steep enough to overshoot, and a turning point is flat.
double slopeBetween(double before, double after) {
    // Rises of 1 and 3 give 6 / 4 = 1.5, nearer the gentler one. Opposite signs or a flat side
    // give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Track::Track(std::string_view text, int period, Shape usual) : _period(period) {
    const std::vector<std::string> words = split(text);
    if (words.empty()) {
        throw std::invalid_argument("the track is empty");
    }
    if (words.size() == 1 && words.front().find(':') == std::string::npos) {
        _keys.push_back({.frame = 1, .value = parseNumber(words.front())});
        return;
    }
    for (const std::string& word : words) {
        const Key key = parseKey(word, usual);
        // Equal frames are refused as well, because the distance between neighbouring keys is a
        // divisor in findSlopes and at.
        if (!_keys.empty() && key.frame <= _keys.back().frame) {
            throw std::invalid_argument(fmt::format("the key \"{}\" is not later than the one before it", word));
        }
        _keys.push_back(key);
    }
    // With a period of 12, "1:0 7:-14" gains 13:0, while "1:0 13:360" reaches the end already.
    // Without a period nothing is added.
    if (_keys.back().frame < _keys.front().frame + period) {
        _keys.push_back({.frame = _keys.front().frame + period, .value = _keys.front().value});
    }
    findSlopes();
}

Track::Key Track::parseKey(std::string_view word, Shape usual) {
    static const std::map<std::string, Shape> shapes = {
        {"linear", Shape::Linear}, {"in", Shape::In}, {"out", Shape::Out}, {"hold", Shape::Hold}};
    const std::vector<std::string> fields = split(word, ":");
    const bool shaped = fields.size() == 3 && shapes.contains(fields[2]);
    if (fields.size() != 2 && !shaped) {
        throw std::invalid_argument(fmt::format("\"{}\" is not frame:value[:linear|in|out|hold]", word));
    }
    return {parseNumber(fields[0]), parseNumber(fields[1]), shaped ? shapes.at(fields[2]) : usual};
}

void Track::findSlopes() {
    const auto rise = [this](size_t from) {
        return (_keys[from + 1].value - _keys[from].value) / (_keys[from + 1].frame - _keys[from].frame);
    };
    for (size_t i = 1; i + 1 < _keys.size(); ++i) {
        _keys[i].slope = slopeBetween(rise(i - 1), rise(i));
    }
    // The closing key guarantees a loop at least two keys. Its ends share one slope, so smooth
    // stretches meet at the seam without a kink.
    if (_period > 0) {
        _keys.front().slope = _keys.back().slope = slopeBetween(rise(_keys.size() - 2), rise(0));
    }
}

double Track::wrapped(double frame) const {
    // With the first key at 1 and a period of 12, frame 14 becomes 2 and frame 0 becomes 12.
    return _period > 0 ? frame - _period * std::floor((frame - _keys.front().frame) / _period) : frame;
}

std::vector<Track::Key>::const_iterator Track::keyAfter(double frame) const {
    return std::ranges::upper_bound(_keys, frame, {}, &Key::frame);
}

double Track::at(double frame) const {
    frame = wrapped(frame);
    const auto to = keyAfter(frame);
    // Outside the keys the nearest value holds. A constant has a single key and always ends here.
    if (to == _keys.begin() || to == _keys.end()) {
        return (to == _keys.begin() ? _keys.front() : _keys.back()).value;
    }
    const Key& from = *std::prev(to);
    const double span = to->frame - from.frame;
    const double t = (frame - from.frame) / span;
    switch (from.shape) {
    case Shape::Hold:
        return from.value;
    case Shape::Linear:
        return std::lerp(from.value, to->value, t);
    case Shape::In:
        return std::lerp(from.value, to->value, t * t);
    case Shape::Out:
        return std::lerp(from.value, to->value, t * (2 - t));
    case Shape::Smooth:
        break;
    }
    // A cubic Hermite curve: a smooth step between the values, plus the share of the slopes. They
    // are per frame while t runs from 0 to 1, hence the factor span.
    return std::lerp(from.value, to->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

bool Track::leapsAfter(double frame) const {
    frame = wrapped(frame);
    const auto to = keyAfter(frame);
    if (to == _keys.begin() || to == _keys.end() || to->frame > frame + 1) {
        return false;
    }
    const Key& from = *std::prev(to);
    // With a period of 12, "1:0 13:360" leaps after frame 12: the value nears 360, but frame 13
    // wraps to 1 and gives 0.
    const bool startsOver = _period > 0 && std::next(to) == _keys.end() && to->value != _keys.front().value;
    return startsOver || (from.shape == Shape::Hold && from.value != to->value);
}

} // namespace brisvale::bake
