/*
 * Shows gains as a picture with a number that travels from one marker to the other, and on while
 * it fades. Gains queue in pending_; startNextGain launches one and sets a timer that calls it
 * again, so a running timer is also the sign that a gain has just started. onScreen_ counts the
 * nodes under way and decides when the panel is hidden.
 */
#include "common/messages/msg_personal_panel.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"

using namespace engine;

namespace {

constexpr std::string_view kNextGainTimer = "MsgPersonalScheduleKey";
constexpr float kSecondsBetweenGains = 0.2f;
constexpr float kMoveSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr Size kGlyph{20, 27};

struct GainLook {
    std::string_view title;
    std::string_view digits;
};

// In the order of GainKind.
constexpr GainLook kLooks[] = {
    {"message_gold_txt", "message_gold_num"},         {"message_exp_txt", "message_exp_num"},
    {"message_treasure_txt", "message_gold_num"},     {"message_power_txt", "message_gold_num"},
    {"message_guild_contri_txt", "message_blue_num"}, {"message_gongji_txt", "message_blue_num"},
    {"message_gongxun_txt", "message_blue_num"},      {"message_hunzhi_txt", "message_blue_num"},
    {"message_skill_point_txt", "message_blue_num"},  {"message_liquan_txt", "message_gold_num"},
    {"message_liutongbi_txt", "message_gold_num"},    {"message_yudaizhi_txt", "message_blue_num"},
    {"message_zhanxuezhi_txt", "message_blue_num"},   {"message_pebble_txt", "message_gold_num"},
    {"message_sqsp_txt", "message_gold_num"},         {"message_zzsp_txt", "message_gold_num"},
};
// Catches a kind added without its row, for which makeGainNode would read past the table. It
// cannot catch rows in the wrong order.
static_assert(std::size(kLooks) == static_cast<size_t>(GainKind::Count));

std::string picture(std::string_view name) {
    return uiImage(std::string("layers_ui/message_layer/").append(name));
}

Ref<Node> makeGainNode(GainKind kind, int value) {
    const GainLook& look = kLooks[static_cast<size_t>(kind)];
    auto node = make<Image>(uiImage("public_ui/p_alpha"));
    auto* title = node->add<Sprite>(picture(look.title));
    // The glyph after "9" in the atlas is the plus sign.
    auto* number = node->add<Digits>(base::format(":%d", value), picture(look.digits), kGlyph);
    node->setSize({title->width() + number->width(), title->height() + number->height()});
    title->place({0, node->height() / 2}, kLeft);
    number->place({title->width(), node->height() / 2}, kLeft);
    return node;
}

}  // namespace

bool MsgPersonalPanel::init() {
    const Node* start = layout().findChild("pos_0");
    const Node* end = layout().findChild("pos_1");
    if (!start || !end) return false;
    start_ = start->position();
    end_ = end->position();
    return true;
}

void MsgPersonalPanel::ShowPersonalMsg(GainKind kind, int value) {
    pending_.push_back({kind, value});
    // Three gains of one moment start at 0, 0.2 and 0.4 s. After the last, the timer fires once
    // more and finds the queue empty; until then a new gain waits for it, which keeps the
    // distance.
    if (!isScheduled(kNextGainTimer)) startNextGain();
}

void MsgPersonalPanel::startNextGain() {
    if (pending_.empty()) return;
    Node* node = layout().addChild(makeGainNode(pending_.front().kind, pending_.front().value));
    pending_.pop_front();
    ++onScreen_;
    layout().setVisible(true);

    node->setPosition(start_);
    // Fading, it goes on at the same pace, so that gains of one moment never meet at the end marker.
    const Vec2 onwards = (end_ - start_) * (kFadeSeconds / kMoveSeconds);
    // A node lives for 1.5 s while others may start every 0.2 s, so the panel may be hidden only
    // when the last one has ended.
    node->run(act::sequence({act::moveTo(kMoveSeconds, end_),
                             act::parallel({act::fadeOut(kFadeSeconds), act::moveBy(kFadeSeconds, onwards)}),
                             act::call([this] { layout().setVisible(--onScreen_ > 0); }), act::remove()}));
    scheduleOnce(kNextGainTimer, kSecondsBetweenGains, [this] { startNextGain(); });
}
