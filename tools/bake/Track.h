#pragma once

#include <string_view>
#include <vector>

namespace brisvale::bake {

/// One value of a joint over time: a constant, or keys through which it passes smoothly and without overshooting.
class Track final {
public:
    enum class Shape { Smooth, Linear, In, Out, Hold };

    /// Reads "12" or "1:0 7:-14:hold 13:0", or throws std::invalid_argument. `period` is the length of the loop in
    /// frames, or 0 for none; `usual` shapes the stretches that name no shape.
    Track(std::string_view text, int period, Shape usual = Shape::Smooth);

    double at(double frame) const;
    /// Whether the value leaps at the end of the frame, so that nothing may be drawn between it and the next.
    bool leapsAfter(double frame) const;

private:
    struct Key {
        double frame = 0;
        double value = 0;
        Shape shape = Shape::Smooth;
        double slope = 0;
    };

    static Key parseKey(std::string_view word, Shape usual);
    void findSlopes();
    double wrapped(double frame) const;
    std::vector<Key>::const_iterator keyAfter(double frame) const;

    std::vector<Key> _keys;
    int _period;
};

} // namespace brisvale::bake
