// The short messages over whatever is on screen: system lines, item lines, gains, fight power, announcements.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/kit/window_slot.h"

class MessageLayer;

// What a personal gain is a gain of.
enum class GainKind {
    Gold,
    Experience,
    TreasureScore,
    Power,
    GuildContribution,
    BattleMoney,
    Merit,
    Soul,
    SkillPoints,
    Coupons,
    TradeCoins,
    Jade,
    WarBlood,
    Pebbles,
    ArtifactShards,
    NobleShards,
    Count,
};

class MessageMgr {
public:
    // One piece of a line.
    struct SystemInfo {
        std::string text;
        engine::Color color;
    };

    // The login announcements; src/app/ fills it in.
    struct Hooks {
        // One that was not shown yet, or an empty text.
        std::function<std::string()> nextAnnouncement = [] { return std::string(); };
        std::function<void()> resetAnnouncements = [] {};
    };

    static MessageMgr* Inst() { return base::singleton<MessageMgr>(); }

    // Each adds a piece to its lane's line, which is shown with the piece that ends it.
    void ShowSystemMsg(std::string_view text, engine::Color color = engine::kWhite, bool lineEnd = true);
    void ShowSystemItemMsg(std::string_view text, engine::Color color = engine::kWhite, bool lineEnd = true);
    void ShowGetBagItem(int typeId, int count);
    void ShowCostItem(int typeId, int count);
    // The first report of each kind but Power is the starting value, and is not shown.
    void ShowPersonalMsg(GainKind kind, int value);
    // The change between two of the server's numbers, which may be anything: the difference wraps round.
    void ShowPersonalGain(GainKind kind, int64_t before, int64_t after);
    void ShowFightChange(int oldValue, int newValue);
    void ShowSysAnnounce();
    void ClearMessageShow();

    Hooks hooks;

private:
    // Null in a game state that shows no messages.
    MessageLayer* layer();
    void showItemLine(int stringId, int typeId, int count);

    WindowSlot<MessageLayer> layer_;
    int layerState_ = -1;
    std::bitset<static_cast<size_t>(GainKind::Count)> gainSeen_{1u << static_cast<int>(GainKind::Power)};
};
