// The element of the scene tree: a place, a size, children, and the hooks for time, touch and drawing.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "engine/geometry.h"
#include "engine/input/touch.h"
#include "engine/time/timers.h"

namespace engine {

// The way to create a node: constructs it, then runs its init(). Null when init() fails.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments);

// A parent owns its children. A node that is removed stays alive until the frame ends, so a callback may
// remove its own window and go on. Raw pointers to nodes are for a window's own widgets; across windows and
// in managers use base::Weak or Ref.
class Node : public TimerOwner, public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    Node& operator=(const Node&) = delete;

    // Builds what needs the finished object or can fail.
    virtual bool init() { return true; }

    template <class T = Node>
    Ref<T> ref() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // --- Tree. Negative z draws behind the parent; equal z keeps the order of adding.

    // Takes the child from its former parent, if any. A null child is ignored. Returns the child.
    template <std::derived_from<Node> T>
    T* addChild(const Ref<T>& child, std::optional<int> z = {}, std::optional<int> tag = {}) {
        attach(child, z, tag);
        return child.get();
    }
    // Creates a child in place.
    template <std::derived_from<Node> T, class... Arguments>
    T* add(Arguments&&... arguments) {
        return addChild(make<T>(std::forward<Arguments>(arguments)...));
    }
    // Leaves the parent and stops the actions and timers of this node and all below it.
    void removeFromParent();
    // Leaves the parent but keeps them, for a node that is about to be added elsewhere.
    void detach();
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);
    virtual void removeAllChildren();

    Node* parent() const { return parent_; }
    // In the order of adding, whatever their z. A scrolling view answers with its content.
    virtual const std::vector<Ref<Node>>& children() const { return children_; }
    // Whether the node hangs below the running scene or the overlay.
    bool isInScene() const { return inScene_; }

    // Null when there is none of that name and type. `find` looks at this node and all below it and gives
    // the shallowest match; `findChild` and `childByTag` look at the direct children only.
    template <class T = Node>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(findNode(name, true));
    }
    template <class T = Node>
    T* findChild(std::string_view name) {
        return dynamic_cast<T*>(findNode(name, false));
    }
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findTagged(tag));
    }
    // As `find` and `findChild`, for a widget that the layout must have, and never null: a missing one is
    // reported and replaced by a blank that belongs to this node and is never shown.
    template <class T = Widget>
    T* get(std::string_view name) {
        T* found = find<T>(name);
        return found ? found : static_cast<T*>(substitute(name, make<T>()));
    }
    template <class T = Widget>
    T* getChild(std::string_view name) {
        T* found = findChild<T>(name);
        return found ? found : static_cast<T*>(substitute(name, make<T>()));
    }

    // A deep copy with names, tags, state and touch callbacks, but without parent, actions and timers.
    template <class T = Widget>
    Ref<T> clone() const {
        return std::dynamic_pointer_cast<T>(cloneTree());
    }

    // --- Identity

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::any& userData() const { return userData_; }
    void setUserData(std::any data) { userData_ = std::move(data); }

    // --- Place. A node's own space has its origin at the bottom-left corner of its size.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    virtual void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    void place(Vec2 position, Vec2 anchor);
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float width() const { return size().width; }
    float height() const { return size().height; }
    Vec2 scale() const { return scale_; }
    void setScale(float both) { scale_ = {both, both}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    int z() const { return z_; }
    void setZ(int z);

    Vec2 toScreen(Vec2 local) const;
    Vec2 toLocal(Vec2 screen) const;
    // The upright box around the node, in its parent's space and on the screen.
    Rect bounds() const;
    Rect screenBounds() const;

    // --- Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // In the scene, and visible together with all its ancestors.
    bool isShown() const;
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    // 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    // Whether children are multiplied by this node's colour (off at first) and opacity (off at first, but on
    // in widgets).
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    bool cascadesColor() const { return cascadeColor_; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    // Draws this node's own pictures in grey.
    bool isGrey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    // Whether children are drawn and touched only within this node's size.
    bool clipsChildren() const { return clips_; }
    void setClipping(bool clips) { clips_ = clips; }

    // --- Time. Actions and update() advance only while the node is in the scene.

    Action* run(const Ref<Action>& action, int tag = kNoTag);
    Action* actionByTag(int tag) const;
    bool hasActions() const;
    void stopAction(const Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    void setActionsPaused(bool paused);
    void setUpdateEnabled(bool enabled);
    virtual void update(float /*dt*/) {}

    // Called at once whenever the node joins or leaves the scene: parents enter first and exit last.
    virtual void onEnter() {}
    virtual void onExit() {}

    // --- Touch

    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    // Whether a touch that this node claims is kept from the nodes below. Read after onTouchBegan has run.
    bool swallowsTouches() const { return swallows_; }
    void setSwallowTouches(bool swallows) { swallows_ = swallows; }
    // A negative priority offers touches to this node before the scene, the lowest first, and whether or not
    // it is in the scene. 0 gives it back its place in the tree.
    void setTouchPriority(int priority);
    // Whether a screen point lies within the node's size.
    virtual bool hitTest(Vec2 screen) const;
    // Whether the node paints something of its own, a picture or a text, rather than only holding others.
    virtual bool drawsContent() const { return false; }
    // Whether a screen point falls on something that this node or a shown descendant paints, so that a
    // touch there is a touch on what the player sees, touchable or not.
    bool showsContentAt(Vec2 screen) const;

    // Returns whether the node claims the touch; a plain node claims every one, wherever it is. A claimer
    // that leaves the scene hears no more of it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    // Offered to the ancestors of a swallowing claimer, nearest first, before the claimer sees the event
    // (Began comes just after the claim). One that returns true for a move takes the touch over: it is
    // cancelled for the claimer and the other ancestors, and the rest of it arrives here only.
    virtual bool onChildTouch(const Touch& /*touch*/, TouchEvent /*event*/) { return false; }
    // Offered where hitTest() holds. Returns whether the turn was used.
    virtual bool onWheel(Vec2 /*screen*/, float /*steps*/) { return false; }

protected:
    // Copies the node's own state only.
    Node(const Node& other);
    // A copy of this node alone, of its own class.
    virtual Ref<Node> cloneSelf() const;
    virtual Ref<Node> cloneTree() const;
    // Draws the node's own content in its own space, above the children of negative z.
    virtual void draw(Canvas& /*canvas*/) {}
    // Views that keep their children in an inner node override these.
    virtual void attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag);
    virtual void onChildRemoved(Node& /*child*/) {}

private:
    friend class SceneTree;
    // What only few nodes need: actions, updates, a touch priority, substitutes.
    struct Extras;

    Extras& extras();
    Ref<const void> retainForCallback() const final;
    Node* findNode(std::string_view name, bool deep);
    Node* findTagged(int tag) const;
    Node* substitute(std::string_view name, Ref<Node> blank);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Node*> drawOrder_;  // the children by z, unless drawOrderStale_
    std::unique_ptr<Extras> extras_;
    uint64_t arrival_ = 0;  // orders siblings of equal z
    std::string name_;
    std::any userData_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    Color color_;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool inScene_ = false;
    bool drawOrderStale_ = false;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    bool grey_ = false;
    bool clips_ = false;
    bool touchable_ = false;
    bool swallows_ = false;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    return static_cast<Node&>(*node).init() ? node : nullptr;
}

// A node of the design size at the origin: the base of windows and overlays.
class Layer : public Node {
public:
    Layer();

    // Claims and swallows every touch that its children leave, so that nothing below reacts.
    void blockTouches();
};

// The root of what is on the screen.
class Scene : public Layer {};

}  // namespace engine
