// Tells the player something or asks for a decision: hint lines, modal boxes, rule pop-ups.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/kit/window_slot.h"

class CountDownMsgBoxLayer;
class HintLayer;
class RuleHintLayer;

enum class HintKind { Line, Box, EmptyBox, TwoNumbers };
enum class HintEventType { Confirm, Cancel };
enum class CountDownKind { EnterInstance = 1, QuickMission = 2, ScriptText = 5 };

class HintMgr {
public:
    // The two numbers are those of a TwoNumbers box that was confirmed, else 0.
    using Listener = std::function<void(HintEventType event, int first, int second)>;

    // What the service needs of the features; src/app/ fills it in.
    struct Hooks {
        // The count-down box.
        std::function<std::string()> mapName = [] { return std::string(); };
        std::function<std::string()> scriptText = [] { return std::string(); };
        std::function<void(CountDownKind)> countDownConfirmed = [](CountDownKind) {};
        // Better-equipment hints. A worn or unknown item has no type; one not worth wearing has no slot.
        std::function<std::optional<int>(int itemId)> bagItemType = [](int) { return std::nullopt; };
        std::function<std::optional<int>(int itemId)> betterEquipSlot = [](int) { return std::nullopt; };
        std::function<bool()> isOfferingEquip = [] { return false; };
        std::function<void(const std::string& name, int itemId, int slot)> offerEquip = [](const std::string&,
                                                                                           int, int) {};
        std::function<int()> playerLevel = [] { return 0; };
        std::function<engine::Ref<engine::Node>(const std::string& name, int bossIndex)> makeGuildBossBox =
            [](const std::string&, int) { return nullptr; };
    };

    static HintMgr* Inst() { return base::singleton<HintMgr>(); }

    // A box takes the place of the one before, whose answer is never given. It is answered by whichever
    // listener is set, so a caller that wants no answer clears it.
    void ShowHint(HintKind kind, std::string_view text, std::optional<std::string_view> confirmCaption = {});
    void CloseHintLayer();
    // Puts the open box above the layers that usually cover it, such as the revive window and the lessons.
    void raiseBox();
    // Leaves the open box its confirm button alone, for an answer that has no way back.
    void keepConfirmOnly();
    // 1 left, 2 right, 3 centre, for the box that is open.
    void setConfirmTextalign(int alignment);
    // The upper bound of the first input of the TwoNumbers boxes to come.
    void setSliderMaximum(int maximum) { sliderMaximum_ = maximum; }

    // The program has one listener, which stays until it is replaced or cleared. One with a target is never
    // called once the target is gone.
    void addHintEventListener(Listener listener) { listener_ = std::move(listener); }
    void addHintEventListener(const base::Watchable& target, Listener listener);
    void ClenanEventListener() { listener_ = nullptr; }
    void HintEvent(HintEventType event, int first = 0, int second = 0);

    void CreateRuleHintLayer(int ruleId);
    void CloseRuleHintLayer();

    void CreateCountDownMsgBoxLayer(CountDownKind kind);
    void CloseCountDownMsgBoxLayer();

    // Queues a bag item to be offered for wearing, and offers the next one when nothing is on offer.
    void CreateAutoHintLayer(int itemId);
    void CloseAutoHintLayer();
    bool isPreAutoHint() const;

    void CreateGuildBossHintLayer(const std::string& name, int bossIndex);
    void CloseGuildBossHintLayer();

    Hooks hooks;

private:
    struct EquipHint {
        std::string name;
        int itemId;
    };

    void SetAutoHintLayerDesc();

    WindowSlot<HintLayer> box_;
    WindowSlot<RuleHintLayer> rules_;
    WindowSlot<CountDownMsgBoxLayer> countDownBox_;
    base::Weak<engine::Node> guildBossBox_;
    Listener listener_;
    std::deque<EquipHint> equipHints_;
    int sliderMaximum_ = 10000;
};

// A line in the scrolling system messages.
void showHint(std::string_view text);
// A box with a listener of its own that acts on confirm only. A window passes `guarded([this] { ... })`.
void askToConfirm(std::string_view text, std::function<void()> onConfirm);
