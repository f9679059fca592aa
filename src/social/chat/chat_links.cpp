/*
 * Builds the item and place links of a chat line and carries out their taps. ChatLink::init()
 * makes the label, and setAction() hangs a touch handler on it, so the label has to exist first.
 * An item link gets its action when setItemID() brings an id, a place link gets its own in init().
 * An item tap then goes through ChatMgr to the server, while a place tap asks the player and hands
 * the place to MissionMgr.
 */
#include "social/chat/chat_links.h"

#include <algorithm>
#include <array>

#include "activity/center/activity_mgr.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/scene_node_mgr.h"
#include "common/tables/string_table.h"
#include "hud/missions/mission_mgr.h"
#include "social/chat/chat_look.h"
#include "social/chat/chat_mgr.h"

using namespace engine;

namespace {

constexpr float kLinkFontSize = 20;
constexpr float kPressedScale = 1.1f;
constexpr Color kPositionColor{0, 255, 0};
constexpr std::array<Color, 7> kQualityColors{
    {kWhite, kWhite, {138, 255, 0}, {0, 174, 255}, {221, 38, 254}, {255, 192, 0}, {255, 52, 52}}};

constexpr int kWalkQuestionStart = 3104;
constexpr int kWalkQuestionEnd = 3105;
constexpr int kCannotLeaveText = 4655;

Color qualityColor(std::string_view itemName) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByName(itemName);
    // An unknown name counts as quality 0 and gets white. The clamp keeps the index within the
    // seven colours: a quality of 9 takes the last one, index 6.
    return kQualityColors[std::clamp<int>(type ? type->quality : 0, 0, kQualityColors.size() - 1)];
}

std::string placeName(std::string_view mapName, int x, int y) {
    return base::format("%s(%d,%d)", mapName, x, y);
}

void transferHintCallBack(std::string_view mapName, int x, int y) {
    const int32_t map = SceneNodeMgr::Inst()->GetMapIdByMapName(mapName);
    MissionMgr::Inst()->SetAutoMission(true, x, y, unpackCode(map));
    ChatMgr::Inst()->CloseChatLayer();
}

}  // namespace

bool ChatLink::init() {
    label_ = add<Text>(chat::bracketed(caption_), kLinkFontSize, firstColor_);
    setSize(label_->size());
    label_->setPosition(size().center());
    return true;
}

void ChatLink::setAction(std::function<void()> action) {
    label_->onTouch([action = std::move(action)](Widget& label, TouchEvent event) {
        // A move leaves the scale alone. Any other event after the press sets it back to 1, even
        // one that does not run the action.
        if (event != TouchEvent::Moved) label.setScale(event == TouchEvent::Began ? kPressedScale : 1);
        if (event == TouchEvent::Ended) action();
    });
}

// The base is built first and takes a copy, so the name is still whole when it is moved into
// itemName_.
ChatEquipItem::ChatEquipItem(std::string itemName, std::string owner, bool tappable)
    : ChatLink(itemName, kWhite),
      itemName_(std::move(itemName)),
      owner_(std::move(owner)),
      tappable_(tappable) {}

// Call it after init(), because label() dereferences the pointer that init() fills.
void ChatEquipItem::setItemID(int itemId) {
    itemId_ = itemId;
    label().setColor(itemId == kNoItem ? kWhite : qualityColor(itemName_));
    if (itemId != kNoItem && tappable_) setAction([this] { equipItemCallBack(); });
}

void ChatEquipItem::equipItemCallBack() const {
    if (ItemDataMgr::Inst()->FindItemDataByName(itemName_))
        ChatMgr::Inst()->Send_MSG_CS_CHAT_SEE_ITEM_REQUEST(itemId_, owner_);
}

ChatPositionItem::ChatPositionItem(std::string mapName, int x, int y, bool tappable)
    : ChatLink(placeName(mapName, x, y), kPositionColor),
      mapName_(std::move(mapName)),
      x_(x),
      y_(y),
      tappable_(tappable) {}

bool ChatPositionItem::init() {
    if (!ChatLink::init()) return false;
    if (tappable_) setAction([this] { positionItemCallBack(); });
    return true;
}

void ChatPositionItem::positionItemCallBack() const {
    // During a brawl the tap ends in a hint, and no question is asked.
    if (ActivityMgr::inst()->trackedActivity() == ActivityMgr::kTrackBrawl)
        return showHint(tr(kCannotLeaveText));
    // The box keeps its own copy of the place: newer lines may push this one out before it is answered.
    askToConfirm(
        base::format("%s %s %s", tr(kWalkQuestionStart), placeName(mapName_, x_, y_), tr(kWalkQuestionEnd)),
        [mapName = mapName_, x = x_, y = y_] { transferHintCallBack(mapName, x, y); });
}
