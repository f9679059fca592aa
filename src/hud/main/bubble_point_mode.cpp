/*
 * Decides which of the menu's auto-fight, start and end buttons show, and opens or closes the
 * activity's layer and runs its clock to match. Starting and ending are two steps: a request goes
 * to the server, and the buttons change when begin or exit is called. In between, map names and
 * safe-area changes drive the choice. attach has to come first, because the button and map checks
 * go through the two pointers it stores.
 */
#include "hud/main/bubble_point_mode.h"

#include <limits>

#include "activity/bubble_point/bubble_point_mrg.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/main_func_menu.h"
#include "hud/main/main_map.h"
#include "hud/missions/mission_mgr.h"
#include "world/controllers/game_map_controller.h"
#include "world/player/player_property_mgr.h"
#include "world/targets/pk_mode_set_mgr.h"

namespace {

constexpr int kBubblePointRequest = 5273;
enum Request { kBeginRequest = 1, kEndRequest = 2 };

enum TextId {
    kBubbleMapName = 30603,
    kLevelTooLow = 30604,
    kBegun = 30605,
    kArenaName = 30804,
    kBattlefieldName = 30805,
};

constexpr std::string_view kHomeTown = "C001";
constexpr int kBattlefieldAttackMode = 4;
constexpr const char* kTimerKey = "UpdateTimer";

// By Offer: the button on each of the menu's two panels.
constexpr std::array<std::array<int, 2>, 3> kButtons{{
    {mainItemMgr::kMenuAutoFight, mainItemMgr::kMenuAutoFight2},
    {mainItemMgr::kMenuBubbleBegin, mainItemMgr::kMenuBubbleBegin2},
    {mainItemMgr::kMenuBubbleEnd, mainItemMgr::kMenuBubbleEnd2},
}};

void showTracker(bool shown) {
    MissionMgr::Inst()->SetVisibleMainMissionLayer(shown);
}

}  // namespace

void BubblePointMode::attach(MainFuncMenu& menu, const MainMap& map) {
    menu_ = &menu;
    map_ = &map;
}

void BubblePointMode::requestBegin(int neededLevel) {
    // Checked before anything is sent, so a player below the level gets a hint and no request goes
    // out. A level equal to the needed one passes.
    if (PlayerPropertyMgr::Inst()->GetSample()->level < neededLevel) return showHint(tr(kLevelTooLow));
    BubblePointMrg::Inst()->SendMsg(kBubblePointRequest, kBeginRequest);
}

// Stops the clock without waiting for the answer, so isCounting is false from here on. The buttons
// and the layer stay as they are until exit runs.
void BubblePointMode::requestEnd() {
    exitSign_ = false;
    BubblePointMrg::Inst()->SendMsg(kBubblePointRequest, kEndRequest);
    UnUpdateTimer();
}

void BubblePointMode::begin() {
    showHint(tr(kBegun));
    // Swaps only the start and end buttons. Unlike offer, this leaves the auto-fight buttons as
    // they are.
    setShown(Offer::Begin, false);
    setShown(Offer::End, true);
    BubblePointMrg::Inst()->CreateBubblePointLayer();
    startTimer();
    showTracker(false);
}

void BubblePointMode::exit() {
    exitSign_ = false;
    UnUpdateTimer();
    // Start comes back only where a new run can begin, in the safe area of the bubble map.
    // Anywhere else the player gets auto-fight.
    offer(isOnBubbleMap() && inSafeArea_ ? Offer::Begin : Offer::AutoFight);
    BubblePointMrg::Inst()->CloseBubblePointLayer();
    showTracker(true);
}

void BubblePointMode::offerAgain() {
    offer(Offer::Begin);
    BubblePointMrg::Inst()->CreateBubblePointLayer();
    showTracker(false);
}

void BubblePointMode::keepRunning() {
    // While this is set, onMapName changes no buttons and neither stops the clock nor closes the
    // layer. requestEnd and exit clear it.
    exitSign_ = true;
    startTimer();
}

bool BubblePointMode::isCounting() const {
    // Both halves matter: before the first tick the timer is scheduled with a count of 0, and
    // setSeconds can store a count while no timer runs.
    return isScheduled(kTimerKey) && seconds_ != 0;
}

void BubblePointMode::onMapName(std::string_view name) {
    // The first name only arms the check, unless onAreaState armed it earlier, so the buttons
    // react from the second name on. Once armed it stays armed.
    if (!exitSign_ && checkArmed_) {
        if (name == tr(kBubbleMapName))
            enterBubbleMap();
        else
            enterOtherMap(name);
    }
    checkArmed_ = true;
}

void BubblePointMode::enterBubbleMap() {
    inSafeArea_ = true;
    setShown(Offer::AutoFight, false);
    // A start or end button that already shows is kept, so a repeated map name does not turn end
    // back into start.
    if (!isShown(Offer::Begin) && !isShown(Offer::End)) offer(Offer::Begin);
}

void BubblePointMode::enterOtherMap(std::string_view name) {
    offer(Offer::AutoFight);
    UnUpdateTimer();
    BubblePointMrg::Inst()->CloseBubblePointLayer();
    const bool isBattlefield = name == tr(kBattlefieldName);
    // The mission tracker stays hidden in the arena and on the battlefield and returns on other
    // maps.
    showTracker(!isBattlefield && name != tr(kArenaName));
    if (isBattlefield) PkModeSetMgr::inst()->requestMode(kBattlefieldAttackMode);
}

void BubblePointMode::onAreaState(int areaState) {
    if (areaState == MainMap::kSafe && gameMapController::Inst()->currentMapCode() == kHomeTown)
        checkArmed_ = true;
}

void BubblePointMode::moveSafePos(int areaState) {
    // Recorded on every map, since exit reads it later.
    inSafeArea_ = areaState == MainMap::kSafe;
    if (!isOnBubbleMap()) return;
    // On leaving the safe area in mid-count neither branch applies, and the buttons stay as they
    // were.
    if (inSafeArea_)
        offer(isCounting() ? Offer::End : Offer::Begin);
    else if (!isCounting())
        offer(Offer::AutoFight);
}

bool BubblePointMode::isOnBubbleMap() const {
    return map_->mapName() == tr(kBubbleMapName);
}

// Shows one function and hides the other two, on both panels.
void BubblePointMode::offer(Offer shown) {
    for (const Offer function : {Offer::AutoFight, Offer::Begin, Offer::End})
        setShown(function, function == shown);
}

void BubblePointMode::setShown(Offer function, bool shown) {
    for (const int tag : kButtons[static_cast<size_t>(function)]) menu_->SetBtnVisible(tag, shown);
}

bool BubblePointMode::isShown(Offer function) const {
    const auto [first, second] = kButtons[static_cast<size_t>(function)];
    return menu_->GetBtnVisible(first) || menu_->GetBtnVisible(second);
}

void BubblePointMode::startTimer() {
    schedule(kTimerKey, 1, [this](float) { UpdateTimer(); });
}

void BubblePointMode::UpdateTimer() {
    // Stops at the largest int, as overflowing a signed count is undefined behaviour.
    if (seconds_ < std::numeric_limits<int>::max()) ++seconds_;
    BubblePointMrg::Inst()->UpdateBubblePointTimer(seconds_);
    // Repeated at each tick, so a tracker shown by something else during the run is hidden again.
    showTracker(false);
}

void BubblePointMode::UnUpdateTimer() {
    seconds_ = 0;
    unschedule(kTimerKey);
}
