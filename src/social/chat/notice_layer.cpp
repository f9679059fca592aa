#include "social/chat/notice_layer.h"

#include "common/kit/widget_kit.h"
#include "common/widgets/multi_line_color_text.h"
#include "engine/action/actions.h"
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
    Widget* root = addLayout(*this, "scroll_notice_layer");
    if (!root) return false;
    clip_ = root->get("clipPanel");
    holder_ = clip_->get<Text>("text");
    root->setY(root->position().y + clip_->height());
    return true;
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
