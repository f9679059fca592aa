// The chat strip: the last lines, taller while it is held, with a button for each kind of pending request.
#pragma once

#include <array>

#include "hud/main/hud_kit.h"

struct ChatLine;
struct PrivateLine;

class MainMessage : public HudWidget {
public:
    using HudWidget::HudWidget;

    bool init() override;

    void addOneMessage(const ChatLine& line);
    void addOneMessage(const PrivateLine& line);
    // A count of zero or less hides the button. The value matters only for the kinds that show an
    // item.
    void updateHintNummber(int kind, int count, int value);

private:
    // Sizes both arrays below, and the layout has to hold btn_0 to btn_7 to match.
    static constexpr int kNoticeCount = 8;

    void buildNotices();
    void buildSettings();
    void buildList();
    void append(const engine::Ref<engine::Node>& line);
    void scrollSoon(float delay);
    void onTopBarTouch(engine::TouchEvent event);
    void OperationOpen();
    void updateMessageHight(float height);
    void moveEnd(float height);
    void noticeBtnCallBack(int kind) const;
    bool showItemIcon(int kind, int value);
    void layOutNotices();

    engine::Widget* bg_ = nullptr;
    engine::ListView* lineList_ = nullptr;
    // True from the moment a hold raises the plate until the touch ends.
    bool expanded_ = false;

    std::array<engine::Button*, kNoticeCount> noticeBtns_{};
    // The last item value accepted for each kind; it stays 0 for kinds without an item icon.
    std::array<int, kNoticeCount> noticeValues_{};
    engine::Vec2 noticeStart_;
    float noticeStep_ = 0;
    float noticeWidth_ = 0;
};
