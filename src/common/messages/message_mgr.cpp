/*
 * Sends each kind of message to its panel on a layer that is opened on first use. What is to be
 * shown goes through layer(), and is dropped if there is no layer or the panel is absent. Item
 * lines are put together from pieces, and gains pass a filter that swallows starting values.
 */
#include "common/messages/message_mgr.h"

#include "common/messages/message_layer.h"
#include "common/state/game_state_mgr.h"
#include "common/tables/color_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/windows/service_host.h"

using namespace engine;

namespace {

constexpr int kLayerZ = 6;
constexpr int kItemGainedText = 20117;
constexpr int kItemUsedText = 20118;

}  // namespace

void MessageMgr::ShowSystemMsg(std::string_view text, Color color, bool lineEnd) {
    MessageLayer* host = layer();
    if (host && host->system) host->system->ShowSystemMsg({std::string(text), color}, lineEnd);
}

void MessageMgr::ShowSystemItemMsg(std::string_view text, Color color, bool lineEnd) {
    MessageLayer* host = layer();
    if (host && host->system) host->system->ShowSystemItemMsg({std::string(text), color}, lineEnd);
}

void MessageMgr::ShowGetBagItem(int typeId, int count) {
    showItemLine(kItemGainedText, typeId, count);
}

void MessageMgr::ShowCostItem(int typeId, int count) {
    showItemLine(kItemUsedText, typeId, count);
}

void MessageMgr::ShowPersonalMsg(GainKind kind, int value) {
    const auto index = static_cast<size_t>(kind);
    if (index >= gainSeen_.size()) return;
    // If gold is first reported as 500, only its bit is set; a later 20 is shown. A first value of
    // 0 or less sets the bit too. Power's bit is set from the start, so its first gain shows.
    const bool isStartingValue = !gainSeen_[index];
    gainSeen_.set(index);
    if (isStartingValue || value <= 0) return;
    MessageLayer* host = layer();
    if (host && host->personal) host->personal->ShowPersonalMsg(kind, value);
}

void MessageMgr::ShowPersonalGain(GainKind kind, int64_t before, int64_t after) {
    ShowPersonalMsg(kind, static_cast<int>(after - before));
}

void MessageMgr::ShowFightChange(int oldValue, int newValue) {
    if (oldValue == newValue) return;
    MessageLayer* host = layer();
    if (host && host->fight) host->fight->ShowFightChange(oldValue, newValue);
}

void MessageMgr::ShowSysAnnounce() {
    MessageLayer* host = layer();
    if (host && host->announcements) host->announcements->ShowSysAnnounce();
}

void MessageMgr::ClearMessageShow() {
    layer_.close();
}

MessageLayer* MessageMgr::layer() {
    const int state = gameStateMgr::Inst()->currentId();
    // The layer belongs to the game state it was opened in. After a change of state the old one is
    // closed and a new one opens under the present host. Without a host parent the result is null,
    // and the next call tries again.
    if (layer_ && layerState_ == state) return layer_.get();

    layer_.close();
    layerState_ = state;
    const auto host = ServiceHost::current(kLayerZ);
    return host.parent ? layer_.openIn(*host.parent, host.z) : nullptr;
}

void MessageMgr::showItemLine(int stringId, int typeId, int count) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    // Checked before the first piece goes out: a line given up halfway would stay open and run
    // into the next one.
    if (!type || count <= 0) return;
    ShowSystemItemMsg(tr(stringId), kWhite, false);
    ShowSystemItemMsg(type->name, ColorMgr::Inst()->GetItemColorByQuality(type->quality), false);
    ShowSystemItemMsg(base::format(" x %d", count), kWhite, true);
}
