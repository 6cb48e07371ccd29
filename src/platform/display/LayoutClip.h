#pragma once

#include "platform/core/Error.h"
#include "platform/display/Node.h"

namespace brisvale {

class TextureClip;

/// A node whose parts come from a symbol of the layouts, with frames that are shown by label or number. A class with
/// behaviour derives from it, names its symbol, and can use its parts from its constructor on. All parts are built at
/// once and live with the clip; those of other frames than the one shown are not its children meanwhile.
class LayoutClip : public Node {
public:
    /// Shows the first frame. An empty name gives an empty clip, and an unknown one throws an `Error`.
    explicit LayoutClip(std::string_view symbol = {});
    ~LayoutClip() override;

    const std::string& symbolName() const { return _symbolName; }

    /// The part of that name, on any frame or in any group of this symbol, wherever it has been moved since; or null.
    template <typename Type = Node>
    std::shared_ptr<Type> findPart(std::string_view name) const {
        return std::dynamic_pointer_cast<Type>(partNamed(name));
    }

    /// Like `findPart`, but a part that is missing or of another kind throws an `Error`.
    template <typename Type = Node>
    std::shared_ptr<Type> part(std::string_view name) const {
        auto found = findPart<Type>(name);
        if (!found) {
            throw Error("layout {}: the part {} is missing or of the wrong kind", _symbolName, name);
        }
        return found;
    }

    int numFrames() const;
    /// Counted from 1.
    int currentFrame() const;
    const std::string& currentLabel() const;
    bool hasLabel(std::string_view label) const;
    /// A frame that the clip lacks changes nothing. Children added by code stay where they are.
    void showFrame(int frame);
    void showFrame(std::string_view label);

    /// Stops or plays the animations that the layout placed in this clip. They play from the start, on the clock of
    /// whichever stage the clip is on.
    void stop();
    void play();

private:
    friend class LayoutBuilder;

    struct Part {
        NodePtr node;
        std::string name;
        /// The clip itself, or one of its groups.
        Node* holder = nullptr;
        /// 0 for a part that shows on all.
        int frame = 0;
    };

    NodePtr partNamed(std::string_view name) const;
    void addAnimation(const std::shared_ptr<TextureClip>& animation);
    void updateAnimation(TextureClip& animation) const;
    int indexFor(std::size_t part) const;

    std::string _symbolName;
    /// In document order.
    std::vector<Part> _parts;
    std::vector<std::string> _labels;
    int _currentFrame = 1;
    std::vector<std::shared_ptr<TextureClip>> _animations;
    bool _animating = true;
    Handles _stageListeners;
};

} // namespace brisvale
