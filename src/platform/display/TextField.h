#pragma once

#include "platform/display/Node.h"
#include "platform/display/TextFormat.h"

namespace brisvale {

class TextLayout;
struct TextRequest;

/// Text in a box, drawn sharp at the size that it has on the screen. A text too large for its box shrinks until it
/// fits.
class TextField : public Node {
public:
    /// Which sides of the box follow the text instead.
    enum class AutoSize { None, Width, Height, Both };

    TextField(double width, double height, std::string text = {}, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return _text; }
    /// The same text again costs nothing.
    void setText(std::string_view text);
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    void setColor(Color color);
    void setGlow(std::optional<Glow> glow);
    void setBox(double width, double height);
    void setAutoSize(AutoSize autoSize);

    /// What the letters cover, in the field's own units.
    Rect textBounds() const;

protected:
    void paint(Painter& painter) const override;
    /// The box.
    Rect contentBounds() const override;

    virtual void onTextSet() {}
    /// What is to be laid out.
    virtual TextRequest request() const;
    /// Worked out at the first need after a change.
    const TextLayout& layout() const;
    void invalidateLayout() { _stale = true; }

private:
    std::string _text;
    TextFormat _format;
    Rect _box;
    AutoSize _autoSize = AutoSize::None;
    std::unique_ptr<TextLayout> _layout;
    mutable bool _stale = true;
};

} // namespace brisvale
