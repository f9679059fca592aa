/*
 * Opens the revive window in the form the caller names and turns the player's choice into a
 * message to the server. The price travels from SetUpdateRes through price_ to choose, where a
 * revival on the spot also asks the host to make the purchase.
 */
#include "world/targets/resurrection_mgr.h"

#include "activity/pvp/pvp_mgr.h"
#include "common/tables/string_table.h"
#include "platform/host_bridge.h"
#include "world/targets/resurrection_layer.h"

namespace {

constexpr int kReviveChoice = 9007;
enum Occasion { kChosen = 1, kWaited = 2 };  // Recog
enum Place { kInTown = 1, kOnTheSpot = 2 };  // Param1

constexpr int kWindowZ = 999;
constexpr int kPurchaseNameText = 991106;

}  // namespace

ResurrectionMgr* ResurrectionMgr::Inst() {
    return base::singleton<ResurrectionMgr>();
}

void ResurrectionMgr::SetUpdateRes(int form, std::string_view killer, int value) {
    ResurrectionLayer* window = CreateResurrectionLayer();
    if (!window) return;
    if (form != kNormalForm) return window->SetInsitu(killer, value);
    // Remembered because the window reports the choice alone, without the price.
    price_ = value;
    window->SetUpdateNormal(killer, value);
}

ResurrectionLayer* ResurrectionMgr::CreateResurrectionLayer() {
    ResurrectionLayer* window = window_.openIn(*UINode::Inst(), kWindowZ);
    if (window) window->setPosition(engine::stage::designSize().at(0.25f, 0.25f));
    return window;
}

void ResurrectionMgr::CloseResurrectionLayer() {
    window_.close();
}

void ResurrectionMgr::choose(Choice choice) {
    if (choice == Choice::WaitIsOver) {
        PvpMgr::Inst()->SendMsg(kReviveChoice, kWaited);
    } else {
        // Town is sent as 1, 1 and InPlace as 1, 2, while a finished wait carries no place.
        PvpMgr::Inst()->SendMsg(kReviveChoice, kChosen, choice == Choice::Town ? kInTown : kOnTheSpot);
    }
    if (choice == Choice::InPlace) {
        platform::HostBridge::Inst()->send(
            "buyItemWithYB", {{"itemName", tr(kPurchaseNameText)}, {"itemCount", 1}, {"itemPrice", price_}});
    }
    CloseResurrectionLayer();
}
