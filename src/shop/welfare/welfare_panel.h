// What the welfare tabs share: the count-down, the recharge button, the list of reward tiers and the coloured
// line of texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/kit/widget_kit.h"
#include "common/windows/base_panel.h"
#include "shop/welfare/gift_box_protocol.h"

namespace welfare {

inline constexpr int kTakeString = 20820;
inline constexpr int kTakenString = 20821;
inline constexpr int kTimeFlagString = 20826;
inline constexpr int kDimmed = 100;
inline constexpr int kBright = 255;

inline constexpr engine::Color kLabelColor{221, 180, 106};
inline constexpr engine::Color kFigureColor{0, 255, 6};
inline constexpr engine::Color kShortColor{255, 0, 0};
inline constexpr engine::Color kEnoughColor{114, 255, 0};

// The picture of the welfare window's folder.
std::string art(std::string_view name);

// One piece of a coloured line.
struct Piece {
    engine::Ref<engine::Node> node;
    int gap = 0;  // before it
};
Piece words(std::string_view text, engine::Color color, float fontSize = 22);
Piece picture(std::string_view path, int gap = 0);
// Replaces what `holder` shows by a line whose point `anchor` lies at `at`. Returns the line's width.
float showLine(engine::Node& holder, engine::Vec2 anchor, const std::vector<Piece>& pieces,
               engine::Vec2 at = {});

// Puts `follower` `gap` points right of the end of `text`.
void placeAfter(engine::Node& follower, const engine::Text& text, float gap = 0);

// How a tier's take button shows.
enum class TakeLook {
    Locked,  // shown, dimmed, "take"
    Open,    // shown, bright, "take"
    Taken,   // hidden, "taken"; the taken mark shows
};
void showTake(engine::Widget& row, TakeLook look, std::string_view buttonName = "btn_get");

// Tier rows cloned from "item" into "list_view", with a line after each: the open ones at the top in the
// order they are added, the taken ones at the bottom.
class TierRows {
public:
    void bind(engine::Widget& page, std::string_view listName = "list_view",
              std::string_view modelName = "item");
    void clear();
    // A shown row tagged `tag`, whose take button calls `onTake` with the tag.
    engine::Widget& add(int tag, bool atTop, std::function<void(int tag)> onTake,
                        std::string_view buttonName = "btn_get");
    engine::ListView& list() const { return *list_; }

private:
    engine::ListView* list_ = nullptr;
    engine::Widget* model_ = nullptr;
    int top_ = 0;
};

}  // namespace welfare

// A welfare tab. The window calls refresh() for the manager, and showActivityTime() when the tab joins and on
// every second that the manager counts off the tab's activity.
class WelfarePanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    virtual void refresh() { UpdatePanelView(); }
    // What the tab's activity has left, as the manager counts it: the tab keeps no count of its own.
    // `seconds` is never below 0.
    virtual void showActivityTime(int seconds);

protected:
    // "time_flag" shows the string, "time" the seconds left.
    void bindCountDown(int flagString = welfare::kTimeFlagString);
    // Closes the hub for the VIP window's recharge page.
    void bindRechargeButton(std::string_view name = "btn_recharge");
    virtual void showSeconds(int seconds);

    int seconds_ = 0;
    engine::Text* time_ = nullptr;
};
