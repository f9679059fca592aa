#include "engine/ui/sliding_view.h"

#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

// A finger that travels less, in screen points, is still tapping.
constexpr float kDragThreshold = 10;
// The drag's speed is averaged over about this many seconds, so a finger that rests before it lifts flings
// nothing.
constexpr float kVelocityMemory = 0.04f;

void collectClaimers(const Node& node, int finger, std::vector<Ref<Node>>& claimers) {
    for (const auto& child : node.children()) {
        if (child->isTouchable() && input::hasClaimed(finger, *child)) claimers.push_back(child);
        collectClaimers(*child, finger, claimers);
    }
}

}  // namespace

// Runs the view's frame work, which leaves the view's own hooks free for those who derive from it.
class SlidingView::Content : public Node {
public:
    Content() {
        setCascadeColor(true);
        setCascadeOpacity(true);
        SceneTree::skipClippedChildren(*this);
    }

    void onEnter() override { setUpdateEnabled(true); }
    void onExit() override {
        if (auto* owner = view()) owner->endHold(false);
    }
    void update(float dt) override {
        if (auto* owner = view()) owner->tick(dt);
    }

protected:
    void onChildRemoved(Node& child) override {
        if (auto* owner = view()) owner->onContentRemoved(child);
    }

private:
    SlidingView* view() const { return dynamic_cast<SlidingView*>(parent()); }
};

Vec2 SlidingView::Glide::advance(float dt) {
    elapsed += dt;
    if (hasArrived()) return to;
    const float left = 1 - elapsed / duration;
    return to + (from - to) * (left * left * left);
}

SlidingView::SlidingView(Size size) : Panel(size) {
    setTouchable(true);
    setClipping(true);
    createContent();
}

SlidingView::SlidingView(const SlidingView& other) : Panel(other) {
    createContent();
    content_->setSize(other.content_->size());
    content_->setPosition(other.content_->position());
}

void SlidingView::createContent() {
    const auto content = make<Content>();
    content_ = content.get();
    Node::attach(content, {}, {});
}

void SlidingView::attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) {
    content_->addChild(child, z, tag);
}

void SlidingView::removeAllChildren() {
    content_->removeAllChildren();
}

void SlidingView::draw(Canvas& canvas) {
    layOut();
    Panel::draw(canvas);
}

void SlidingView::tick(float dt) {
    layOut();
    if (!holder_) return advance(dt);
    if (dt <= 0) return;
    const float weight = 1 - std::exp(-dt / kVelocityMemory);
    dragVelocity_ += (std::exchange(draggedThisFrame_, {}) / dt - dragVelocity_) * weight;
}

bool SlidingView::takesWheelAt(Vec2 screen) const {
    return !holder_ && hitTest(screen) && isEnabledWithAncestors();
}

bool SlidingView::isHeldByAnother(int finger) const {
    return holder_ && holder_ != finger;
}

bool SlidingView::onChildTouch(const Touch& touch, TouchEvent event) {
    if (event == TouchEvent::Began) {
        if (!isTouchable() || !isEnabledWithAncestors() || isHeldByAnother(touch.id)) return false;
    } else if (holder_ != touch.id) {
        return false;
    }
    deliver(touch, event);
    return dragging_;
}

void SlidingView::react(const Touch& touch, TouchEvent event) {
    if (isHeldByAnother(touch.id)) return;
    if (event == TouchEvent::Began) {
        holder_ = touch.id;
        dragging_ = false;
        draggedThisFrame_ = dragVelocity_ = {};
        grab();
    } else if (event == TouchEvent::Moved) {
        if (holder_) follow(touch);
    } else {
        endHold(true);
    }
}

bool SlidingView::shouldTakeDrag(const Touch& touch) const {
    const Vec2 travel = touch.position - touch.start;
    if (travel.length() < kDragThreshold || !keepsDrag(travel)) return false;
    const auto* claimer = dynamic_cast<const Widget*>(input::swallowerOf(touch.id));
    if (!claimer || claimer == this) return true;
    for (const Node* outer = parent(); outer; outer = outer->parent()) {
        if (outer == claimer) return true;
    }
    const auto* inner = dynamic_cast<const SlidingView*>(claimer);
    return !claimer->keepsDrag(travel) && !(inner && inner->dragging_);
}

void SlidingView::follow(const Touch& touch) {
    Vec2 from = touch.previous;
    if (!dragging_) {
        if (!shouldTakeDrag(touch)) return;
        dragging_ = true;
        from = touch.start;
        spoilTap();
        // The input layer cancels the child that swallowed the touch; those that let it through are left to
        // us.
        std::vector<Ref<Node>> claimers;
        collectClaimers(*this, touch.id, claimers);
        for (const auto& claimer : claimers) {
            if (claimer.get() != input::swallowerOf(touch.id)) input::cancelTouch(touch.id, *claimer);
        }
    }
    const Vec2 delta = toLocal(touch.position) - toLocal(from);
    draggedThisFrame_ += delta;
    dragBy(delta);
}

void SlidingView::endHold(bool mayCoast) {
    if (!holder_) return;
    holder_.reset();
    const bool dragged = std::exchange(dragging_, false);
    letGo(dragged && mayCoast ? dragVelocity_ : Vec2());
}

}  // namespace engine
