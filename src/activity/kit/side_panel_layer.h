// Base of the side panels that stand in for the mission tracker while the player is in an arena room or an
// instanced run: an information page and a party page under two tab buttons, a slide off the left edge of
// the screen and back, a clock counting seconds down, and a button that asks to leave.
#pragma once

#include <string>

#include "activity/kit/party_rows.h"
#include "engine/scene/node.h"

class ActivitySidePanel : public engine::Layer {
public:
    // The tags of the panel's buttons; the slide tabs' own differ by panel.
    enum Tag { kInfoPage = 2, kPartyPage = 3, kLeave = 4 };

    struct Layout {
        const char* name;
        int slideInTag;   // of "tab_r"
        int slideOutTag;  // of "tab_l"
        const char* partyList;
        PartyRows::OutOfView outOfView;
        bool partyAtStart;  // the party rows are built with the panel, not only when their page is chosen
    };

    explicit ActivitySidePanel(const Layout& layout) : layout_(layout) {}
    bool init() override;

    // Where the panel stands while it is slid in: 0.4 of the design height above the bottom of the screen.
    static engine::Vec2 home();
    // The size of "Panel".
    engine::Size GetSize() const;

    // Slides, turns the page or asks to leave, by the button's tag.
    void TabCallback(int tag);
    void UpdateTeam();
    void UpdateTeamPlayerHP() { party_.updateTeamPlayerHP(); }
    // The row of a member, tapped.
    void ItemChooseCallBack(const std::string& name, const engine::Touch& touch);

    const PartyRows& party() const { return party_; }
    bool isSlidOut() const { return slidOut_; }

protected:
    // The key of the clock's schedule, counting the seconds down.
    static constexpr const char* kClockKey = "UpdateTimer";

    virtual void onLeave() = 0;

    engine::Widget& panel() const { return *panel_; }
    void setText(std::string_view name, std::string_view text) const;

private:
    void slide(bool out);
    void showPage(bool party);

    const Layout& layout_;
    engine::Widget* panel_ = nullptr;
    engine::Widget* infoPage_ = nullptr;
    engine::Widget* partyPage_ = nullptr;
    PartyRows party_;
    bool slidOut_ = false;
};
