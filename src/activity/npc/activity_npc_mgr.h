// The windows in which NPCs offer the activities, and the data they show.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "activity/npc/activity_npc_protocol.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class ActivityNpcEntryLayer;
class ActivityNpcSweepBox;
class HlsyActivityNpcLayer;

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

    // The difficulties of the demon realm or a team instance, by their window's tag; empty for any other.
    const std::vector<InstanceShowData>& instances(int tag) const;
    // The record whose details that window shows last, which its sweep box confirms; -1 before the first. It
    // stays when the window closes.
    int& selected(int tag);
    // Null while the index names no record.
    const InstanceShowData* selectedRecord(int tag) const;

    // Sends the player's choice to the NPC last picked.
    void sendChoice(std::string_view body) const;

    void createActivityNpcLayer(int tag);
    void updateActivityNpcLayer(int tag);
    void closeActivityNpcLayer(int tag);
    bool isLayerOpen(int tag) const;
    // The sweep boxes of the demon realm and the team instances, above their windows; by the window's tag.
    void createSweepBox(int tag);
    void closeSweepBox(int tag);
    bool isSweepBoxOpen(int tag) const;
    void createFmmjActivityNpcMsgLayer() { createSweepBox(kFmmjLayer); }
    void closeFmmjActivityNpcMsgLayer() { closeSweepBox(kFmmjLayer); }
    void createZgjdActivityNpcMsgLayer() { createSweepBox(kZgjdLayer); }
    void closeZgjdActivityNpcMsgLayer() { closeSweepBox(kZgjdLayer); }
    void createBsclActivityNpcMsgLayer() { createSweepBox(kBsclLayer); }
    void closeBsclActivityNpcMsgLayer() { closeSweepBox(kBsclLayer); }

private:
    static constexpr int kTags = 6;

    void decode(int kind, std::string_view body);
    void createHlsyLayer();
    void updateHlsyLayer();
    void closeHlsyLayer();

    std::vector<ZmgShowData> zmg_;
    HlsyShowData hlsy_;
    std::vector<InstanceShowData> fmmj_;
    DreamLandShowData dreamLand_;
    std::vector<InstanceShowData> zgjd_;
    std::vector<InstanceShowData> bscl_;
    std::array<int, kTags> selected_{-1, -1, -1, -1, -1, -1};
    std::array<WindowSlot<ActivityNpcEntryLayer>, kTags> windows_;
    std::array<WindowSlot<ActivityNpcSweepBox>, kTags> sweepBoxes_;
    WindowSlot<HlsyActivityNpcLayer> hlsyWindow_;
};
