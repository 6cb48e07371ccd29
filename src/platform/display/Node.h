#pragma once

#include "platform/core/Census.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/InputEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisvale {

class Node;
class Painter;
class Stage;
using NodePtr = std::shared_ptr<Node>;

/// Anything on the screen, and the container of further nodes; a plain one is a sprite that only groups. Parents own
/// their children, and a node is released with its last owner, so there is nothing to dispose. A node removed during a
/// callback lives until that callback has returned. Nodes are made with `std::make_shared` or `add`.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    /// Raised at once, on a parent before its children, each after the virtual hook of the same name. During the
    /// removal notice the node is still on its stage. Destroying a whole tree raises none.
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<TouchEvent&> TOUCH{"touch"};
    static constexpr EventType<PointerEvent&> POINTER{"pointer"};

    Node() = default;
    ~Node() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // The tree

    Node* parent() const { return _parent; }
    /// Null while the node is not on one.
    Stage* stage() const { return _stage; }
    /// From bottom to top.
    const std::vector<NodePtr>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// The direct child of that name, or null.
    NodePtr childByName(std::string_view name) const;
    /// -1 for a node that is not a child.
    int childIndex(const Node& child) const;
    /// Whether `other` is this node or lies anywhere below it.
    bool contains(const Node& other) const;

    /// Puts the child on top, taking it from any other parent. One that is here already only moves, without notices.
    void addChild(NodePtr child);
    void addChildAt(NodePtr child, int index);
    /// Makes a node and puts it on top.
    template <typename Type, typename... Args>
    std::shared_ptr<Type> add(Args&&... args) {
        auto child = std::make_shared<Type>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// These do nothing where there is nothing to remove.
    void removeChild(Node& child);
    void removeChildren();
    void removeFromParent();

    // Place and look

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(double x, double y) { _position = {x, y}; }
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }
    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }
    /// The point of the node that lies at its position, and about which it turns and scales.
    Point pivot() const { return _pivot; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    void centerPivot();
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// On a stage, with neither itself nor an ancestor hidden.
    bool shown() const;
    /// In the node's own units. It limits drawing, hits and bounds.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }

    // Extent: of the node's own content and all its children, hidden ones included. Working it out allocates nothing.

    Rect localBounds() const;
    /// In the parent's units.
    Rect bounds() const;
    /// In the stage's units.
    Rect globalBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These scale the node to that size.
    void setWidth(double width);
    void setHeight(double height);

    /// From the node's units to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // Input

    /// An untouchable node and its children let touches through. So do hidden ones, but not transparent ones.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// Makes this node the target of whatever hits its children.
    void setTouchGroup(bool group) { _touchGroup = group; }
    /// The pointer's shape over this node and its children.
    Cursor cursor() const { return _cursor; }
    void setCursor(Cursor cursor) { _cursor = cursor; }
    /// The topmost touchable node whose content lies at that point of this node's units, or null.
    Node* hitTest(Point local);
    /// True for buttons and input fields: what a player can press.
    virtual bool isControl() const { return false; }

protected:
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    /// What the node itself shows, beneath its children, and where.
    virtual void paint(Painter& /*painter*/) const {}
    virtual Rect contentBounds() const { return {}; }

private:
    friend class Painter;
    friend class Stage;

    void setStage(Stage* stage);
    void announceArrival();
    void announceDeparture();
    Matrix globalTransform() const;
    Rect boundsUnder(const Matrix& matrix) const;

    std::string _name;
    Node* _parent = nullptr;
    Stage* _stage = nullptr;
    std::vector<NodePtr> _children;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    std::optional<Rect> _clipRect;
    Cursor _cursor = Cursor::Arrow;
    /// Whether the last stage notice was that of arrival.
    bool _announced = false;
    bool _visible = true;
    bool _touchable = true;
    bool _touchGroup = false;
    [[no_unique_address]] Census<Node> _census;
};

} // namespace brisvale
