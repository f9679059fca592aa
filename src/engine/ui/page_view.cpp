/*
 * Shows panels side by side and slides between them. shown_ is the place in view, counted in pages
 * with a fraction, and layOut() turns it into the content's offset; current_ is the page that is
 * settled on or headed for. A drag moves shown_ directly until letGo() picks a page, and turnTo()
 * or the wheel starts a glide that advance() plays out. announce_ carries the duty to report a
 * turn until the glide arrives.
 */
#include "engine/ui/page_view.h"

#include "engine/ui/callback.h"

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.3f;
// A drag turns the page when it has gone this part of the width, or ends at this many points a second.
constexpr float kTurnShare = 0.25f;
constexpr float kFlickSpeed = 400;
// The part of a drag that the pages follow beyond the first and the last.
constexpr float kOverdrag = 0.3f;

}  // namespace

PageView::PageView(Size size) : SlidingView(size) {}

Ref<Node> PageView::cloneSelf() const {
    auto copy = std::make_shared<PageView>(*this);
    // These are plain pointers to this view's panels, which the copy does not own.
    copy->pages_.clear();
    return copy;
}

// --- Pages

Panel* PageView::addPage(const Ref<Panel>& page) {
    return addChild(page ? page : make<Panel>());
}

void PageView::attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) {
    auto* page = dynamic_cast<Panel*>(child.get());
    SlidingView::attach(child, z, tag);
    // A child that is no panel is attached but gets no place among the pages.
    if (page) pages_.push_back(page);
    layOut();
}

void PageView::onContentRemoved(Node& child) {
    std::erase(pages_, &child);
    // With three pages and the last one current, removing a page leaves index 2 out of range, and
    // the jump settles on 1.
    if (current_ >= pageCount()) jumpTo(current_);
}

void PageView::removePage(int index) {
    if (Panel* found = page(index)) found->removeFromParent();
}

void PageView::clearPages() {
    removeAllChildren();
}

int PageView::pageCount() const {
    return static_cast<int>(pages_.size());
}

Panel* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index] : nullptr;
}

void PageView::layOut() {
    float x = 0;
    for (Panel* page : pages_) {
        if (page->size() != size()) page->setSize(size());
        page->place({x, 0}, kBottomLeft);
        x += width();
    }
    content().setSize({x, height()});
    // At a width of 200, a shown_ of 1.5 moves the content to -300.
    content().setX(-shown_ * width());
}

// --- Turning

int PageView::currentPage() const {
    return current_;
}

int PageView::clampedPage(int index) const {
    // The lower bound is applied last, so a view without pages gives 0 and not -1.
    return std::max(0, std::min(index, pageCount() - 1));
}

void PageView::onPageTurn(std::function<void(int)> callback) {
    turnCallback_ = std::move(callback);
}

void PageView::glideTo(int index) {
    current_ = clampedPage(index);
    // Starts from the place in view, so a turn begun in the middle of a glide or a drag does not
    // jump.
    glide_ = Glide{{shown_, 0}, {current_, 0}, kTurnSeconds};
}

void PageView::turnTo(int index) {
    if (pages_.empty()) return;
    glideTo(index);
    announce_ = true;
}

void PageView::jumpTo(int index) {
    current_ = clampedPage(index);
    shown_ = static_cast<float>(current_);
    glide_.reset();
    announce_ = false;
    layOut();
}

void PageView::advance(float dt) {
    if (!glide_) return;
    shown_ = glide_->advance(dt).x;
    layOut();
    if (!glide_->hasArrived()) return;
    // The glide and the flag are cleared before the callback runs, so a turn it starts is not
    // wiped out afterwards.
    glide_.reset();
    if (std::exchange(announce_, false)) notify(turnCallback_, int{current_});
}

bool PageView::keepsDrag(Vec2 travel) const {
    return std::abs(travel.x) > std::abs(travel.y);
}

void PageView::grab() {
    // announce_ is left set, so that letGo() can still finish an interrupted turn.
    glide_.reset();
}

void PageView::dragBy(Vec2 delta) {
    if (width() <= 0) return;
    const auto inside = [&](float place) { return std::clamp<float>(place, 0, clampedPage(pageCount())); };
    const float step = -delta.x / width();
    // The part of the step within the pages counts in full, the rest by kOverdrag. With 2 as the
    // last page, a step of 0.3 from 1.9 gives 0.1 + 0.2 * 0.3 and ends at 2.06.
    const float free = inside(shown_ + step) - inside(shown_);
    dragged_ += step;
    shown_ += free + (step - free) * kOverdrag;
    layOut();
}

void PageView::letGo(Vec2 velocity) {
    // Positive when the finger went left, toward later pages, so a flick that continues the drag
    // has a velocity of the opposite sign.
    const float gone = std::exchange(dragged_, 0.0f);
    // Already at rest on the page, unless a grabbed turn still has to be announced.
    if (shown_ == static_cast<float>(current_) && !announce_) return;
    const bool flicked = std::abs(velocity.x) > kFlickSpeed;
    // A flick decides by its direction: against the drag, it takes the turn back.
    const bool turns = flicked ? gone * velocity.x < 0 : std::abs(gone) > kTurnShare;
    const int next = turns ? clampedPage(current_ + (gone > 0 ? 1 : -1)) : current_;
    if (next != current_) announce_ = true;
    glideTo(next);
}

bool PageView::onWheel(Vec2 screen, float steps) {
    if (!takesWheelAt(screen) || pageCount() < 2 || steps == 0) return false;
    // A wheel sends turns in bursts; one burst should not race through the pages.
    if (glide_ && glide_->elapsed < kTurnSeconds / 2) return true;
    const int next = clampedPage(current_ + (steps < 0 ? 1 : -1));
    // At either end nothing turns, yet the wheel still counts as handled.
    if (next != current_) turnTo(next);
    return true;
}

}  // namespace engine
