// What entering and leaving the world do, in order. The order is fixed here; what each step does is filled in
// by its feature's file in app/wiring/.
#pragma once

#include <array>
#include <functional>

#include "common/state/game_enviroment.h"

namespace app {

enum class Enter {
    LoadSpriteFrames,
    CreateScene,

    // A manager's step hands it the connection. Of two managers that serve one message id, the earlier one is
    // asked first.
    PlayerPropertyMgr,
    StorageMgr,
    VipMgr,
    ChatMgr,
    GuildMgr,
    TeamMgr,
    UINetDataMgr,
    gamePlayerController,
    netPlayerController,
    netMonsterController,
    netNpcController,
    gameMapController,
    gameActorSkillController,
    dropItemController,
    throwDamageNumber,
    RankMgr,
    RoleEquipInfoMgr,
    BuffStateMgr,
    BagMgr,
    TransferMgr,
    ActivityMgr,
    FieldBossMgr,
    RequestFieldBosses,
    FriendMgr,
    RequestFriendList,
    TreasureStoreMgr,
    TreasureLotteryMgr,
    RequestLotteryItems,
    TreasureMgr,
    RoleLayerMgr,
    TradingMrg,
    BattleMgr,
    BubblePointMrg,
    GiftBoxMgr,
    PvpMgr,
    HlsyActivityMgr,
    ScriptToClientMgr,
    ItemBatchProcessMgr,
    ActivityNpcMgr,
    DisconnectMgr,
    KindomWarMgr,
    MainBubblePushMgr,
    SynthesisMgr,
    ItemSelectMgr,
    DreamLandMgr,

    LoadItemTable,
    CreateAssistantSettings,
    CreatePublicPanel,
    ApplySkillVisibility,
    StartBubbleTimer,
    Count,
};

// A manager's step empties it.
enum class Leave {
    Disconnect,
    MessageMgr,
    throwDamageNumber,
    monsterManager,
    playerManager,
    npcManager,
    playerItemController,
    dropItemManager,
    gameMapController,
    gamePlayerController,
    actorManager,
    sceneManager,
    PlayerPropertyMgr,
    robotOperate,
    BagMgr,
    BuffStateMgr,
    ActivityMgr,
    InstanceRuns,
    MessageCenterMgr,
    VipMgr,
    GiftBoxMgr,
    StopSceneUpdate,
    Count,
};

class WorldSteps {
public:
    using Step = std::function<void()>;

    void on(Enter place, Step step);
    void on(Leave place, Step step);

    // steps.handOver<BagMgr>(Enter::BagMgr);
    template <class Manager>
    void handOver(Enter place) {
        on(place, [] { instanceOf<Manager>()->SetNetClientPtr(gameEnviroment::Inst()->connection()); });
    }
    // steps.cleanUp<BagMgr>(Leave::BagMgr);
    template <class Manager>
    void cleanUp(Leave place) {
        on(place, [] { instanceOf<Manager>()->Cleanup(); });
    }

    void enter() const;
    void leave() const;

private:
    // The managers spell their accessor in two ways.
    template <class Manager>
    static Manager* instanceOf() {
        if constexpr (requires { Manager::Inst(); }) {
            return Manager::Inst();
        } else {
            return Manager::inst();
        }
    }

    std::array<Step, static_cast<size_t>(Enter::Count)> entering_;
    std::array<Step, static_cast<size_t>(Leave::Count)> leaving_;
};

}  // namespace app
