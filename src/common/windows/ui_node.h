// The host of full-screen windows, and the parent of every pop-up in the world.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/stage.h"

enum class UILayerType {
    None = 0,
    Assistant = 1,
    Bag = 2,  // and the warehouse
    Forging = 3,
    GuildList = 4,
    GuildInfo = 5,
    Market = 6,  // and teleport
    QuestLog = 7,
    Mount = 8,
    Reinforce = 9,
    Character = 10,
    Settings = 11,
    Skills = 12,
    SmallMap = 13,
    Store = 14,
    Team = 15,
    Friends = 16,
    Vip = 17,
    Activity = 18,  // and the field bosses
    ActivityRank = 19,
    Rankings = 21,
    Treasure = 23,
    NpcShop = 24,
    BattleShop = 25,
    BattleRank = 26,
    Trading = 27,
    Welfare = 28,
    FirstRecharge = 29,
    ActivityNpc = 30,
    LevelGuide = 31,
    GuideBook = 32,
    Synthesis = 33,
};

// While a window is open the host swallows every touch and the screen shows the whole design area. Managers
// reach it through a WindowSlot.
class UINode : public engine::Layer {
public:
    // What the host has the features do; src/app/ fills it in.
    struct Hooks {
        std::function<void()> resetGamePad = [] {};
        std::function<void(engine::Node& window)> openInjuredLayer = [](engine::Node&) {};
        std::function<void()> closeInjuredLayer = [] {};
    };

    // Sent with the node whenever a window or a pop-up is shown over the main screen.
    static constexpr std::string_view kWindowShown = "ui_window_shown";

    static UINode* Inst();

    UINode();

    // Closes the current window first. `closeWindow` is how this one is closed in its turn.
    void OpenUILayer(UILayerType type, const engine::Ref<engine::Node>& window,
                     std::function<void()> closeWindow);
    // Whatever the type, no window is current afterwards.
    void CloseUILayer(UILayerType type, bool askManager);
    UILayerType getCurrentUILayerType() const { return currentType_; }
    // Whether a window or a pop-up that keeps touches from the main screen is shown.
    bool showsModal() const;
    // Whether a window or a pop-up is shown over the main screen, modal or not.
    bool showsWindow() const;

    // Shows a cached window, for the first time or again. It never becomes the current one.
    void OpenCacheLayer(UILayerType type, const engine::Ref<engine::Node>& window);
    void CloseCacheLayer(UILayerType type);

    void AddChildLayer(const engine::Ref<engine::Node>& node, int z) { addChild(node, z); }
    void SetDesignResolution(engine::FitPolicy policy) { engine::stage::setFitPolicy(policy); }
    void removeAllLayer();

    Hooks hooks;

protected:
    void attach(const engine::Ref<engine::Node>& child, std::optional<int> z,
                std::optional<int> tag) override;

private:
    static bool isModal(const engine::Node& node);
    static bool isWindow(const engine::Node& node);
    void cover(const engine::Ref<engine::Node>& window);
    void uncover();

    UILayerType currentType_ = UILayerType::None;
    std::map<UILayerType, std::function<void()>> closers_;
    std::map<UILayerType, base::Weak<engine::Node>> cached_;
};
