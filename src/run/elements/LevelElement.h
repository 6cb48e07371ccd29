#pragma once

#include "platform/display/Image.h"
#include "platform/display/TextureClip.h"

#include <string>

namespace brisvale {

/// A piece of the world. It owns one node that shows a still picture or a looping clip, and its place and size are that
/// node's.
class LevelElement {
public:
    /// Every clip of an element runs at this many frames a second.
    static constexpr double CLIP_RATE = 25;

    LevelElement(const LevelElement&) = delete;
    LevelElement& operator=(const LevelElement&) = delete;
    virtual ~LevelElement() = default;

    /// The node, which the map puts on one of its layers.
    const NodePtr& mc() const { return _holder; }
    const std::string& textureName() const { return _textureName; }

    double x() const { return _holder->x(); }
    double y() const { return _holder->y(); }
    virtual double width() const { return _holder->width(); }
    int height() const;
    double right() const { return x() + width(); }

    /// Some elements add their picture's offset to the value given.
    virtual void setX(double x) { _holder->setX(x); }
    virtual void setY(double y) { _holder->setY(y); }
    void moveBy(double dx) { setX(x() + dx); }
    void setWidth(double width) { _holder->setWidth(width); }
    void setHeight(int height) { _holder->setHeight(height); }

    /// Whether the runner's hit box overlaps this element's box. Edges that touch do.
    virtual bool checkForCollision(const Rect& runner) const;
    virtual double hitX() const { return x(); }
    virtual double hitWidth() const { return width(); }

protected:
    /// Throws an `Error` when there is no such picture.
    explicit LevelElement(std::string textureName, bool animated = false);

    /// Shows the main picture, a clip from its first frame.
    void loadTexture();
    /// Makes another still the main picture.
    void changeTexture(std::string_view name, TexturePtr texture);
    /// Takes the main picture away until the next `loadTexture`.
    void removeMainPicture();
    /// The same, but a still goes on counting towards the element's size.
    void hideMainPicture();
    /// Takes a clip that is the main picture off the animation clock, or puts it back on to go on from the frame shown.
    void pauseMainClip();
    void resumeMainClip();

private:
    std::string _textureName;
    NodePtr _holder = std::make_shared<Node>();
    std::shared_ptr<Image> _mainPic;
    /// The main picture again, if it is a clip.
    std::shared_ptr<TextureClip> _mainClip;
};

} // namespace brisvale
