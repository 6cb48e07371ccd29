#pragma once

#include "assets/ElementKind.h"
#include "run/elements/Contact.h"
#include "run/elements/LevelElement.h"

#include <functional>

namespace brisvale {

struct Ground;

/// An element that reacts to the runner. It is whole, then perhaps being destroyed while its destruction clip plays,
/// then gone; `reset` makes it whole again for its next use.
class InteractionElement : public LevelElement {
public:
    ElementKind type() const { return _type; }
    /// The variant, from 1.
    int number() const { return _number; }

    /// A trophy's metre mark.
    int value() const { return _value; }
    void setValue(int value) { _value = value; }

    /// Asked only when `checkForCollision` has found an overlap. It starts the element's own clips and sounds.
    virtual Reaction checkReaction(const Contact& /*runner*/) { return Reaction::DEAD; }

    /// One frame's move, with the world by `dx`. An enemy that has started adds its own share of the base shift.
    virtual void fly(int dx, int /*dxBase*/, const Ground& /*ground*/) { moveBy(dx); }
    /// Sets an enemy off.
    virtual void startFly() {}

    /// The edges of the part that counts.
    int leftX() const;
    int topY() const;
    int bottomY() const;

    void setY(double y) override { LevelElement::setY(y + _fit.yOffset); }

    /// Gone: the map takes it out of the world.
    bool destroyed() const { return !mc()->visible(); }
    /// Neither being destroyed nor gone.
    bool whole() const { return !_beingDestroyed && !destroyed(); }
    virtual void reset();
    /// Stops its clips while it lies idle, where they would go on costing every frame unseen. `reset` starts the main
    /// clip again; a clip that was cut short is dropped there, as one that has ended is.
    void rest();

protected:
    /// What is added to the picture's left, top and bottom edge to give the part that counts.
    struct Insets {
        int left = 0;
        int top = 0;
        int bottom = 0;
    };

    /// How the picture sits in the world.
    struct Fit {
        Insets insets;
        int yOffset = 0;
    };

    /// A runner whose head is no more than this far above an element's lower edge has hit it from below.
    static constexpr int HEAD_BAND = 30;

    InteractionElement(ElementKind type, int number, std::string textureName, bool animated = false);

    /// From the texture list.
    static Fit fitOf(const std::string& textureName);
    const Insets& insets() const { return _fit.insets; }
    void setFit(const Fit& fit) { _fit = fit; }
    bool outside(const Insets& insets, const Rect& runner) const;
    /// Whether this is a living runner within the insets of a whole element.
    bool touches(const Contact& runner) const;
    bool hitFromBelow(const Rect& runner) const;

    /// Throws an `Error` when the clip has no frames or no record.
    void setDestruction(const std::string& clipName);
    void startDestruction(int yOffset = 0);

    /// Plays the frames once in place of the main picture. False if such a clip is playing already.
    bool playAction(const TextureVector& frames);
    /// After the main picture is back.
    virtual void onActionEnded() {}

    static void playSound(std::string_view id);

private:
    TextureClip& playOnce(const TextureVector& frames, std::function<void()> ended);
    void dropClip();

    ElementKind _type;
    int _number;
    int _value = 0;
    Fit _fit;
    TextureVector _destructionFrames;
    int _destructionX = 0;
    bool _beingDestroyed = false;
    /// The destruction or action that plays or has played.
    std::shared_ptr<TextureClip> _clip;
    Handle _clipEnd;
};

} // namespace brisvale
