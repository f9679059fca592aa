// Reinforcement, inheritance, refining and evolution: the tables that their window reads, the requests it
// sends, and the server's answers to them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "base/text.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/reinforce/reinforce_protocol.h"

class ReinforceLayer;

// It has no connection: the main player's controller hands it its messages, and its requests go out through
// PlayerPropertyMgr. Creating it asks the server for the costs, so nothing may create it before the world's
// connection is up.
class ReinforceMgr : public NetMgr {
public:
    // The lists in which a chosen item lies.
    static constexpr int kWornList = 7;
    static constexpr int kBagList = 8;
    static constexpr int kTopLevel = 12;
    enum Tab { kDefaultTab = -1, kReinforceTab = 0, kInheritTab = 1, kRefiningTab = 2, kEvolutionTab = 3 };

    using ReinforceData = reinforcing::ReinforceData;
    using ReinfoceCostData = reinforcing::ReinfoceCostData;

    // A grade of a refining series: a row of "shenlu_config.txt".
    struct ShenLuConfigData {
        struct Attribute {
            int type = 0;
            int low = 0;
            int high = 0;
        };
        std::string name;  // as in the item table
        int series = 0;
        int grade = 0;
        int needLevel = 0;
        int needScore = 0;
        std::array<Attribute, 3> attributes{};
    };
    // How one item type evolves: a row of "evolution_config.txt".
    struct JinJieConfigData {
        std::string name;
        int sourceTypeId = 0;
        int sourceCount = 0;
        std::string text3;
        int resultTypeId = 0;
        std::string text5;
        int materialTypeId = 0;
        int materialCount = 0;
        int scrapType = 0;  // a currency: 19 or 20
        int scrapCost = 0;
        int ingotCost = 0;
    };

    static ReinforceMgr* Inst();
    // Its table, which gamePlayerController registers and hands on.
    static std::vector<Route> routes();
    ReinforceMgr(const ReinforceMgr&) = delete;
    ReinforceMgr& operator=(const ReinforceMgr&) = delete;

    // Returns the open window unchanged, whatever the tab; kDefaultTab keeps the first.
    ReinforceLayer* CreateReinforceLayer(int tab);
    void CloseReinforceLayer();
    ReinforceLayer* layer() const;

    // Null when there is none.
    const ReinfoceCostData* GetCostData(int level) const;
    // The main player's job as the attack that the windows name: 0 to 2, another job as the nearest of them.
    static int attackJob();
    const ReinforceData* GetOneUpDataByLevel(int level, int kind) const;
    const ShenLuConfigData* GetOneShenLuItem(std::string_view name) const;
    const ShenLuConfigData* GetOneShenLuItem(int series, int grade) const;
    const JinJieConfigData* getJinJieConfigDataById(int typeId) const;
    bool isCostTableLoaded() const { return costLoaded_; }

    // These act on the open window only.
    void SetPreReinfoceItem(int itemId, int listCode);
    void SetPreInheritItem(int itemId, int listCode);
    void SetPreEvolutionItem(int itemId, int listCode);
    void SelectOneShenLuEquip(int itemId);
    void SelectOneEvolutionEquip(int itemId);
    void UpdateOneItemItemLevel(int itemId, bool wasWorn, int level);
    void UpdateMoney();
    void UpdateScrap();
    void UpdateEvolutionBagPanel();
    void ClearLayerData() {}

    void Send_MSG_CS_REINFORCE_INFO_QUERY() const;
    void Send_MSG_CS_REINFORCE_REQUEST(int itemId, int listCode, int level, bool protect) const;
    void Send_MSG_CS_INHERIT_REQUEST(int firstId, int secondId) const;
    void Send_MSG_CS_SHENLU_UP_REQUEST(int itemId) const;
    void Send_MSG_CS_EVOLUTION_REQUEST(int typeId, int listCode) const;

private:
    friend ReinforceMgr* base::singleton<ReinforceMgr>();
    ReinforceMgr();

    void loadLocalData();
    int handle_MSG_SC_REINFORCE_DATA(const netMessage& message);
    int handle_MSG_SC_REINFORCE_INFO_RESPONSE(const netMessage& message);
    int handle_MSG_SC_REINFORCE_SUCCESS(const netMessage& message);
    int handle_MSG_SC_REINFORCE_FAIL(const netMessage& message);
    int handle_MSG_SC_INHERIT_SUCCESS(const netMessage& message);
    int handle_MSG_SC_SHENLU_UP_RESPONSE(const netMessage& message);
    int handle_MSG_SC_EVOLUTION_RESPONSE(const netMessage& message);

    WindowSlot<ReinforceLayer> window_;
    std::array<std::map<int, ReinforceData>, 2> bonuses_;  // by kind less 1, then level
    std::map<int, ReinfoceCostData> costs_;
    std::vector<ShenLuConfigData> refining_;
    std::map<int, JinJieConfigData> evolution_;
    bool costLoaded_ = false;
};

namespace reinforcing {

// A row of the refining table, and one of the evolution table.
ReinforceMgr::ShenLuConfigData initDataToBuff(const base::Fields& row);
ReinforceMgr::JinJieConfigData initDataToBuff2(const base::Fields& row);

}  // namespace reinforcing
