#include "social/chat/notice_layer.h"

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "common/widgets/multi_line_color_text.h"
#include "engine/action/actions.h"
#include "engine/events.h"
#include "engine/scene/stage.h"
#include "social/chat/chat_mgr.h"

using namespace engine;

namespace {

constexpr float kUnbrokenWidth = 11360;
constexpr int kFontSize = 22;
constexpr Color kTextColor{255, 242, 131};
constexpr float kStartShare = 0.6f;  // of the clip's width
constexpr float kPointsPerSecond = 200;

}  // namespace

bool NoticeLayer::init() {
    root_ = addLayout(*this, "scroll_notice_layer");
    if (!root_) return false;
    clip_ = root_->get("clipPanel");
    holder_ = clip_->get<Text>("text");
    for (Widget* strip : {root_->get("band"), clip_}) strips_.push_back({strip, strip->width()});
    fitToScreen();
    events::listen(*this, stage::kVisibleRectChanged, [this](const std::any&) { fitToScreen(); });
    return true;
}

// The banner stands in the part of the design area that the window shows as the main screen does, shrunk with
// it on a low screen. The band and the clip keep the distances from the sides that they have in the design
// area, so that on a narrow screen the notice passes between the frames in the corners instead of over them.
void NoticeLayer::fitToScreen() {
    const Size design = stage::designSize();
    const Rect visible = stage::visibleRect();
    const float scale = std::min(1.0f, visible.size.height / design.height);
    root_->setScale(scale);
    root_->setPosition({visible.left(), visible.bottom() + clip_->height() * scale});
    const float room = visible.size.width / scale;
    for (const auto& [node, width] : strips_) {
        const float margin = (design.width - width) / 2;
        const float fitted = std::clamp(room - 2 * margin, 0.0f, width);
        node->setSize({fitted, node->height()});
        node->setX(room / 2 - (0.5f - node->anchor().x) * fitted);
    }
}

// Leaving the world stops the scroll, so the notice starts again in the next one.
void NoticeLayer::onEnter() {
    Panel::onEnter();
    if (ready_ || holder_->hasActions()) return;
    ready_ = true;
    HasNewNotice();
}

void NoticeLayer::HasNewNotice() {
    const auto& notices = ChatMgr::Inst()->GetNotice();
    if (ready_ && !notices.empty()) SetNoticeById(notices.front());
}

void NoticeLayer::SetNoticeById(std::string_view text) {
    const auto lines = MultiLineColorText::AnalyStr(text, kUnbrokenWidth, kFontSize, kTextColor);
    if (lines.empty()) return NoticeMoved();

    ready_ = false;
    holder_->removeAllChildren();
    holder_->setText("");
    LineLayout* line = holder_->addChild(lines.front());
    line->place({0, holder_->height() / 2}, kLeft);

    holder_->setX(kStartShare * clip_->width());
    const float seconds = (line->width() + clip_->width()) / kPointsPerSecond;
    holder_->run(act::sequence({act::moveTo(seconds, {-line->width(), holder_->position().y}),
                                act::call([this] { NoticeMoved(); })}));
}

void NoticeLayer::NoticeMoved() {
    ready_ = true;
    ChatMgr::Inst()->PopOneNotice();
}
