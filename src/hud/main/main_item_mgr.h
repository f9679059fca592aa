// The main screen, and the only way in which features change what it shows. Side panels of features are added
// to it as children; it lies at the origin of the design area (docs/main_screen.md has the free places).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

class MainRoleSelect;
class gameActor;
enum class HintEventType;
struct ChatLine;
struct PrivateLine;

class mainItemMgr : public engine::Layer {
public:
    // The panels of the layout, and the widgets on them.
    enum Item {
        kPlayerInfo = 0,
        kGamePad = 1,
        kToolsBar = 2,
        kSkills = 3,
        kMap = 4,
        kExpBar = 5,
        kMessage = 6,
        kUnlockHint = 7,
        kFuncMenu = 8,
        kBuffs = 9,
        kRoleSelect = 10,
        kAttackList = 11,
        kItemCount = 13,
    };
    enum ToolButton {
        kToolRole = 0,
        kToolBag = 1,
        kToolSkills = 2,
        kToolReinforce = 3,
        kToolGuild = 4,
        kToolFriends = 5,
        kToolRank = 6,
        kToolAssistant = 7,
        kToolButtonCount = 8,
    };
    // From 11 on they lie on the function menu's second panel.
    enum MenuButton {
        kMenuWelfare = 0,
        kMenuTreasure = 1,
        kMenuVip = 2,
        kMenuStore = 3,
        kMenuFirstRecharge = 4,
        kMenuBoss = 5,
        kMenuActivity = 6,
        kMenuTeleport = 7,
        kMenuAutoFight = 8,
        kMenuBubbleBegin = 9,
        kMenuBubbleEnd = 10,
        kMenuFirstRecharge2 = 11,
        kMenuStore2 = 12,
        kMenuComingSoon = 13,
        kMenuTeleport2 = 14,
        kMenuAutoFight2 = 15,
        kMenuBubbleBegin2 = 16,
        kMenuBubbleEnd2 = 17,
        kMenuSiege = 18,
        kMenuButtonCount = 19,
    };
    enum AutoAction { kAutoNone = 0, kAutoWalk = 1, kAutoFight = 2 };
    enum LockState { kLocked = 0, kUnlocked = 1 };

    static mainItemMgr* Inst();

    mainItemMgr();
    ~mainItemMgr() override;
    bool init() override;

    // Null for an index without a widget.
    engine::Node* getMainItemNode(int index) const;

    // --- The player

    void InitRoleInfo();
    void UpdateRoleInfoLayer();
    void SetPkState(std::string_view text);
    // A `level` other than the last one given counts as a change of level too.
    void UpdateExp(float ratio, bool levelChanged, uint32_t exp, uint32_t level);
    void UpdateMainBuff();
    void CreateLevelUpEffect();
    void ShowRevivePrompt(std::string_view text);
    void reviveConfirm(HintEventType event);

    // --- The map. An area state of 0 is safe.

    void UpdateMapPos();
    void UpdateMapName(std::string_view name);
    void UpdateMapState(int areaState);
    void MoveSafePos(int areaState);
    const std::string& currentMapName() const { return currentMapName_; }
    // As the map frame shows it.
    std::string shownMapName() const;

    // --- Chat and notices

    void addMessageInfo(const ChatLine& line);
    void addMessageInfo(const PrivateLine& line);
    // The mark of unread private lines.
    void messageHint(int count);
    // `kind` is a MessageCenterMgr::FuncType; `value` is an item type for kind 6 and a bag item's id for 7.
    void updateHintNummber(int kind, int count, int value = -1);

    // --- Skills and the joystick

    void UpdateSkillShortcut();
    void handle_MSG_SC_PLAYER_ADD_SKILL(int /*skillId*/) { UpdateSkillShortcut(); }
    void SetSkillCDByID(int skillId);
    void ActivateNobleSkill(int state, int skillId);
    // Hides the frames that mark a skill button as armed or as being set.
    void CloseSelectEffect();
    // The skill that waits for a tap on the map, or -1.
    int GetGameSkillButtonInput() const;
    bool GetScPanelVisible() const;
    // 0 to 7 clockwise from up; 255 when idle.
    int GetGamePadDir() const;
    // The step's rows in the high half and its columns in the low half; 0 when idle.
    static uint32_t GetGamePadMove();
    void ResetGamePad();

    // --- Targets

    void UpdateRoleSelected();
    MainRoleSelect* GetSelectRoleInfo() const;
    int selectedTargetLevel() const;
    void UpdateAttackPlayer(int attackerId);

    // --- The tool bar and the function menu

    void SetBtnHintState(int toolButton, bool on);
    void SetTopBtnHintState(int menuButton, bool on);
    void SetTopBtnVisible(int menuButton, bool visible);
    // `panel` is kToolsBar or kFuncMenu, and `state` a LockState.
    void SetFuncBtnState(int panel, int button, int state);
    void SetFuncMenuType(int type);
    void ShowUnlockHint(int mode, int id);
    bool getMainToolBarVisible() const;
    // Slides the tool bar in or out.
    void SetMenuVisible(bool show);
    void ChangeMenuVisible();
    // Follows the end of a slide.
    bool menuVisible() const { return menuVisible_; }
    // Opens the teleport window, unless an activity forbids it.
    void mgrButtonCallBack();
    // Tag 0 opens the market and tag 2 the activity centre. No control is bound to it.
    static void TopBtnCallBack(int tag);

    // --- Walking and fighting by itself

    void ShowAutoActionHint(int state);
    int autoActionState() const { return autoActionState_; }
    // Toggles auto-fight.
    void GuajiButtonCallBack();

    // --- Bubble-point time

    void BubblePointBeginCallBack();
    void BubblePointEndCallBack();
    void BubblePointBegin();
    void BubblePointExit();
    void ExitUpdateBubblePoint();
    // Keeps the time running across maps.
    void SetExitSign();
    bool GetBubblePointState() const;
    void setBubbleSeconds(int seconds);

private:
    // The widgets and helpers, which no caller needs to compile against.
    struct Parts;

    template <class Widget>
    Widget* item(Item index) const {
        return static_cast<Widget*>(widgets_[index]);
    }
    template <class Kind>
    void createWidget(Item index, int z);
    void createWidgets();
    void bindFuncButtons();
    void BubblePointCallBack(int tag);
    void bindTargetMarker();
    void slideToolBar(bool show);
    void onPlayerActCompleted(gameActor* actor, uint8_t action);
    void roleSelectedTouch();

    std::array<engine::Widget*, kItemCount> panels_{};
    std::array<engine::Node*, kItemCount> widgets_{};
    std::unique_ptr<Parts> parts_;
    std::string currentMapName_;
    int autoActionState_ = kAutoNone;
    bool menuVisible_ = false;
};
