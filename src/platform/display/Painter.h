#pragma once

#include "platform/display/Display.h"
#include "platform/display/Graphics.h"
#include "platform/display/Texture.h"

namespace brisvale {

/// Turns node trees into as few draw calls as their order allows. It gathers a whole frame before it draws, leaves out
/// what cannot be seen, and keeps its buffers, so a steady frame allocates nothing. Nodes paint in their own units.
class Painter final {
    struct State {
        Matrix matrix;
        double alpha = 1;
        Rect clip;
    };

public:
    /// Less than half a step of 8-bit colour: a node faded below it, with its ancestors, draws nothing.
    static constexpr double LEAST_VISIBLE_ALPHA = 0.5 / 255;

    /// Undoes, when it ends, the changes of transform, alpha and clip that were made in its time.
    class Scope final {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        ~Scope() { _painter._state = _saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Painter& _painter;
        State _saved;
    };

    Painter(Graphics& graphics, int pixelsWide, int pixelsHigh);

    Display::Statistics render(std::initializer_list<const Stage*> stages);
    /// Draws what is in the node into a bitmap of the painter's size, from `corner` of the node's units on.
    Bitmap renderToBitmap(const Node& node, Point corner);

    void transform(const Matrix& inner) { _state.matrix = _state.matrix * inner; }
    void fade(double alpha) { _state.alpha *= alpha; }
    /// A turned rectangle clips to the upright one around it.
    void clip(const Rect& area);

    /// Real pixels to the unit, along the axis that is stretched most.
    double pixelScale() const;
    /// The nearest height that falls between two rows of real pixels, unless the picture is turned.
    double snapY(double y) const;
    bool canSee(const Rect& area) const { return _state.matrix.apply(area).intersects(_state.clip); }

    void fill(const Rect& area, Color color);
    void drawTexture(const Texture& texture, Color color = 0xFFFFFF);
    /// Stretches `region`, in the page's pixels, over `area`.
    void drawRegion(TexturePage& page, const Rect& region, const Rect& area, Color color, bool opaque = false);

private:
    struct Batch {
        GpuTexture* texture;
        bool blend;
        Rect clip;
        std::size_t vertexCount;
    };

    void paintTree(const Node& node);
    void paintContent(const Node& node);
    std::span<const DrawCall> drawCalls();
    void addQuad(TexturePage* page, const Rect& region, const Rect& area, Color color, bool opaque);
    void addToBatch(GpuTexture* texture, bool blend);
    void discardQuads();

    Graphics& _graphics;
    Rect _screen;
    State _state;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<DrawCall> _calls;
    double _magnification = 1;
    double _pixelsCovered = 0;
    bool _screenCovered = false;
};

} // namespace brisvale
