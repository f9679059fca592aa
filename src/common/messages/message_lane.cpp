/*
 * Shows queued lines in two slots. Pieces collect in composing_ until one ends the line, which
 * then waits in queue_. When a line is due, moveUp hands the present row to the old slot and
 * showNextLine fills the new one. Once moved and rested, the old row calls advance, which brings
 * the next line or, with none waiting, sets ready_ so that add can do so at once.
 */
#include "common/messages/message_lane.h"

#include "common/kit/widget_kit.h"

using namespace engine;

namespace {

constexpr float kFontSize = 20;
constexpr float kFadeInSeconds = 1;
constexpr float kMoveSeconds = 0.3f;
constexpr float kRestSeconds = 0.3f;
constexpr float kStaySeconds = 1.1f;
constexpr float kFadeOutSeconds = 0.5f;
// A line takes about 0.6 s to make way for the next, so a lane shows at most some twelve seconds of lines
// that are still to come. One message can bring hundreds; the oldest waiting give way to the newest.
constexpr size_t kMostWaitingLines = 20;

}  // namespace

void MessageLane::add(MessageMgr::SystemInfo piece, bool lineEnd) {
    composing_.push_back(std::move(piece));
    if (!lineEnd) return;
    queue_.push_back(std::exchange(composing_, {}));
    if (queue_.size() > kMostWaitingLines) queue_.pop_front();
    panel_.setVisible(true);

    // A second line moves the first up at once; a third waits the 0.6 s that the old row needs to
    // move and rest.
    if (!newRow_) {
        showNextLine();
    } else if (!oldRow_ || ready_) {
        advance();
    }
}

void MessageLane::showNextLine() {
    auto text = make<RichText>();
    for (const auto& piece : queue_.front()) text->addText(piece.text, kFontSize, piece.color);
    queue_.pop_front();

    auto* row = panel_.add<Image>(uiImage("layers_ui/message_layer/message_system_back"));
    row->setNineSlice();
    row->setSize(text->size() * 1.5f);
    row->addChild(text)->place(row->size().center(), kCenter);
    row->setPosition(start_);
    row->setOpacity(0);
    row->run(act::sequence({act::fadeIn(kFadeInSeconds), fadeAway(newRow_)}));
    newRow_ = row;
}

void MessageLane::moveUp() {
    ready_ = false;
    oldRow_ = std::exchange(newRow_, nullptr);
    if (!oldRow_) return;
    // Ends the fadeAway bound to newRow_ as well: left running, it would later remove the row that
    // has taken over that slot.
    oldRow_->stopAllActions();
    oldRow_->setOpacity(255);
    oldRow_->run(act::sequence({act::moveTo(kMoveSeconds, end_), act::delay(kRestSeconds),
                                act::call([this] { advance(); }), fadeAway(oldRow_)}));
}

void MessageLane::advance() {
    if (queue_.empty()) {
        ready_ = true;
        return;
    }
    if (oldRow_) oldRow_->removeFromParent();
    moveUp();
    showNextLine();
}

// Takes the member by reference and removes whatever row it holds when the fade ends.
Ref<Action> MessageLane::fadeAway(Node*& slot) {
    return act::sequence({act::delay(kStaySeconds), act::fadeOut(kFadeOutSeconds), act::call([this, &slot] {
                              std::exchange(slot, nullptr)->removeFromParent();
                              ready_ = false;
                          })});
}
