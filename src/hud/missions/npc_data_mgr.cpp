/*
 * Keeps the server's list of NPCs for lookups by name, and turns four NPC messages into calls on
 * the mission manager, the small map and auto operation. The handlers share one pattern: read the
 * body as bounded text, return kBodyTooLong if that yields none, otherwise act on it and return
 * kConsumed. Lookups answer from the last listing, while actor ids are asked of actorManager on
 * each call.
 */
#include "hud/missions/npc_data_mgr.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "hud/map/small_map_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "net/net_message_handler.h"
#include "world/actors/actor_manager.h"
#include "world/auto/auto_operation.h"

namespace {

constexpr int kConsumed = netMessageHandler::kConsumed;
constexpr int kBodyTooLong = -9;
constexpr size_t kMaxBody = 4095;
constexpr size_t kMaxListedNpcs = 32;

}  // namespace

NpcDataMgr* NpcDataMgr::Inst() {
    return base::singleton<NpcDataMgr>();
}

// A linear search in which the first of several equal names wins. The pointer goes into npcs_, so
// it must not be kept past the next listing or Clear().
const NpcDataMgr::npcInfo* NpcDataMgr::GetNpcInfoByName(std::string_view name) const {
    const auto found = std::ranges::find(npcs_, name, &npcInfo::name);
    return found == npcs_.end() ? nullptr : &*found;
}

int NpcDataMgr::GetNpcPosIdByName(std::string_view name) const {
    const npcInfo* npc = GetNpcInfoByName(name);
    // Cell 300, 200 becomes 300 * 65536 + 200 = 19661000. The mask keeps the high bits of a
    // negative y out of the x half.
    return npc ? npc->x << 16 | (npc->y & 0xFFFF) : -1;
}

int NpcDataMgr::GetNpcActorIdByPosId(int posId) {
    // Undoes the packing of GetNpcPosIdByName: 19661000 gives x 300 and y 200.
    return actorManager::Inst()->GetActorIdByPos(posId >> 16, posId & 0xFFFF);
}

int NpcDataMgr::GetNpcActorIdByName(std::string_view name) const {
    const npcInfo* npc = GetNpcInfoByName(name);
    return npc ? actorManager::Inst()->GetActorIdByPos(npc->x, npc->y) : 0;
}

void NpcDataMgr::SetNpcState(std::string_view name, int state) {
    const auto found = std::ranges::find(npcs_, name, &npcInfo::name);
    // A name that is not listed is ignored.
    if (found != npcs_.end()) found->taskState = state;
}

int NpcDataMgr::handle_MSG_SC_NPC_TALK(const netMessage& message) {
    const auto text = message.boundedText(kMaxBody, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBodyTooLong;
    // The word anywhere in the body marks a mission text for the tracker, and all other text goes
    // to a talk window.
    if (base::contains(*text, "QMission")) {
        MissionMgr::Inst()->CreateMissionDlg(*text, message.recog());
        questNpcId_ = message.recog();
    } else {
        MissionMgr::Inst()->CreateTalkDlg(*text, message.param1());
    }
    return kConsumed;
}

int NpcDataMgr::handle_MSG_SC_NPC_QUERY_IN_MAP(const netMessage& message) {
    const auto text = message.boundedText(kMaxBody, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBodyTooLong;
    // Cleared only once the body has been read, so an over-long message leaves the old list in
    // place.
    npcs_.clear();
    for (const std::string_view entry : base::tokens(*text, "|", kMaxListedNpcs)) {
        // "Smith^120^85^-1" is the NPC Smith on cell 120, 85 with task state -1.
        const base::Fields fields = base::tokens(entry, "^");
        npcs_.push_back({fields.text(0), fields.number(1), fields.number(2), fields.number(3)});
    }
    // Comes after the loop, so that the map is updated with the complete list in place.
    SmallMapMgr::Inst()->UpdateMap(SmallMapMgr::kCurrentMap, false);
    return kConsumed;
}

int NpcDataMgr::handle_MSG_SC_NPC_AUTO_CLICK(const netMessage& message) {
    const auto text = message.boundedText(kMaxBody, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBodyTooLong;
    MissionMgr::Inst()->SetMissionTargetByName(*text);
    autoOperation::Inst()->SetAutoAttack(false);
    return kConsumed;
}

int NpcDataMgr::handle_MSG_SC_AUTO_FIND(const netMessage& message) {
    const auto text = message.boundedText(kMaxBody, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBodyTooLong;
    // Here the two parameters are the cell and the body names the map.
    MissionMgr::Inst()->SetAutoMission(true, message.param1(), message.param2(), *text);
    base::logDebug(base::format("auto mission map:%s,X:%d,Y:%d", *text, message.param1(), message.param2()));
    return kConsumed;
}
