// The windows in which NPCs offer the activities, and the data they show.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "activity/npc/activity_npc_protocol.h"
#include "common/kit/net_mgr.h"

class ActivityNpcMgr : public NetMgr {
public:
    using ZmgShowData = activity_npc::ZmgShowData;
    using InstanceShowData = activity_npc::InstanceShowData;
    using HlsyShowData = activity_npc::HlsyShowData;
    using DreamLandShowData = activity_npc::DreamLandShowData;

    // Which entry window.
    enum ActivityNpcLayerTag { kZmgLayer, kHlsyLayer, kFmmjLayer, kDreamLandLayer, kZgjdLayer, kBsclLayer };

    static ActivityNpcMgr* inst();
    ActivityNpcMgr();

    // Show data, whatever the id: Param1 says which. Always kNotMine, so that a 1011 goes on to be logged.
    int handleMessage(const netMessage& message) override;

    const std::vector<ZmgShowData>& zmgData() const { return zmg_; }
    const HlsyShowData& hlsyData() const { return hlsy_; }
    const std::vector<InstanceShowData>& fmmjData() const { return fmmj_; }
    const DreamLandShowData& dreamLandData() const { return dreamLand_; }
    const std::vector<InstanceShowData>& zgjdData() const { return zgjd_; }
    const std::vector<InstanceShowData>& bsclData() const { return bscl_; }
    // Null outside the list.
    const InstanceShowData* getZgjdShowDataVecByIdx(int index) const;
    const InstanceShowData* getBsclShowDataVecByIdx(int index) const;

    // The record whose details the window shows, which its sweep box confirms; -1 before the first.
    int fmmjSelected = -1;
    int zgjdSelected = -1;
    int bsclSelected = -1;

    // Sends the player's choice to the NPC last picked.
    void sendChoice(std::string_view body) const;

    void closeActivityNpcLayer(int tag);
    void closeFmmjActivityNpcMsgLayer();
    void closeZgjdActivityNpcMsgLayer();
    void closeBsclActivityNpcMsgLayer();
    void createActivityNpcLayer(int tag);
    void updateActivityNpcLayer(int tag);

private:
    void decode(int kind, std::string_view body);

    std::vector<ZmgShowData> zmg_;
    HlsyShowData hlsy_;
    std::vector<InstanceShowData> fmmj_;
    DreamLandShowData dreamLand_;
    std::vector<InstanceShowData> zgjd_;
    std::vector<InstanceShowData> bscl_;
};
