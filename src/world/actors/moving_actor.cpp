/*
 * Runs the current action as a state object and layers timed status effects over it. SetAction
 * switches states, and a new action or direction only requests a redraw. Tick runs the state, then
 * the effects, and replays the animations when these allow it. The effects are shared with
 * AdditionStateManager, which is told to drop each one when it is removed or the actor is
 * destroyed.
 */
#include "world/actors/moving_actor.h"

#include <algorithm>

#include "world/actors/addition_state_manager.h"
#include "world/actors/states/game_actor_state.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/map/scene_manager.h"

MovingActor::~MovingActor() {
    // Only the manager is told here; the effects get no OnExit.
    for (const auto& [id, state] : additionStates_) AdditionStateManager::Inst()->RmvState(id);
}

void MovingActor::Tick(float dt) {
    actionState(stateAction_).Tick(dt, *this);
    // One that comes into view frozen still needs its first picture.
    const bool mayRedraw = tickAdditionStates(dt) || !body_->frame();
    // A request held back here stays set and is served on a later tick that allows it.
    if (!needsRedraw_ || !mayRedraw) return;
    needsRedraw_ = false;
    replayAnimations();
    if (frozen_) setFrozen(true);
}

void MovingActor::placeAt(pathFind::PathPoint cell) {
    gameActor::placeAt(cell);
    // Start and target are the same point, so no earlier step goes on. The base class must place
    // the node first, since its position is read here.
    motion_.aim(GetNode()->position(), GetNode()->position());
}

void MovingActor::SetAction(int action) {
    if (action < 0 || action >= kActionCount) return;
    const auto next = static_cast<ActorAction>(action);
    const auto& leaving = actionState(stateAction_);
    // The state being left decides. If it refuses, nothing has changed yet.
    if (!leaving.ChangeState(actionState(next), *this)) return;

    // Set before OnExit, because that call may enter SetAction again. If idle is being entered and
    // OnExit starts a walk, stateAction_ is walk on return, and the check below keeps the outer
    // call from putting idle over it.
    stateAction_ = next;
    leaving.OnExit(*this);
    // Leaving death tells the controller, which may have started the action after this one already.
    if (stateAction_ != next) return;
    if (std::exchange(action_, next) != next) requestRedraw();
    actionState(next).OnEnter(*this);
}

void MovingActor::setDirection(int direction) {
    // Compared before the base class stores the new direction, or no change would ever be seen.
    if (direction != GetDirection()) requestRedraw();
    gameActor::setDirection(direction);
}

void MovingActor::SetPathPoints(const std::vector<pathFind::PathPoint>& points) {
    motion_.path = points;
    // Index 0 is skipped. A path of one point leaves nextPoint at 1, just past its end.
    motion_.nextPoint = points.empty() ? -1 : 1;
}

void MovingActor::redirectStep(pathFind::PathPoint cell) {
    const bool stepping = (action_ == kActionWalk || action_ == kActionRun) && !motion_.done;
    if (stepping) {
        // The cell changes at once, while the figure glides to it from where it stands now.
        setCell(cell);
        motion_.aim(GetNode()->position(), sceneManager::MapPos2WorldPos(cell));
    } else {
        placeAt(cell);
    }
    updateCover();
}

void MovingActor::SetBuffStatus(uint32_t bits) {
    buffStatus_ = bits;
    showBuffStatus();
    body_->setColor(IsPoisoning() ? engine::kGreen : engine::kWhite);
    // Without the bit this returns and removes nothing; a running freeze stays until it ends or is
    // removed. With the bit, a repeated status updates that freeze instead of adding a second.
    if (!IsFreezed()) return;
    if (auto* freeze = GetStateByType(AdditionState::kFreeze)) {
        freeze->UpdateState(*this);
    } else {
        AdditionStateManager::Inst()->CreateAdditionState(AdditionState::kFreeze, this);
    }
}

void MovingActor::updateOverlay(const Overlay& overlay) {
    auto* sprite = GetNode()->childByTag<actorSequenceFrameAnim>(overlay.tag);
    const bool shown = buffStatus_ & overlay.bit;
    // The sprite is made when its bit is first set, then found again by tag and merely hidden
    // while the bit is clear.
    if (!sprite && !shown) return;
    if (!sprite) {
        sprite = GetNode()->addChild(actorSequFrameAnimManager::Inst()->CreateSFXAnim(overlay.effect),
                                     overlay.z, overlay.tag);
    }
    sprite->setVisible(shown);
    if (shown) {
        sprite->Play();
    } else {
        sprite->Stop();
    }
}

void MovingActor::forEachFigurePart(const std::function<void(actorSequenceFrameAnim&)>& visit) const {
    visit(*body_);
}

void MovingActor::setFrozen(bool frozen) {
    frozen_ = frozen;
    forEachFigurePart([this](actorSequenceFrameAnim& part) {
        part.setGrey(frozen_);
        // A dying figure turns grey but is not paused, so that its fall can play.
        part.setPaused(frozen_ && action_ != kActionDie);
    });
}

bool MovingActor::tickAdditionStates(float dt) {
    bool mayRedraw = true;
    for (auto entry = additionStates_.begin(); entry != additionStates_.end();) {
        // The pair is copied and the iterator moved on before the tick, since RmvState erases this
        // entry, which would invalidate an iterator still on it.
        const auto [id, state] = *entry++;
        state->Tick(dt, *this);
        mayRedraw = state->IsAllowAnimUpdate(*this);
        if (state->IsExit()) RmvState(id);
    }
    return mayRedraw;
}

bool MovingActor::AddState(AdditionState* state) {
    // emplace leaves a known id untouched, so OnEnter runs only for a state that was really added.
    if (!state || !additionStates_.emplace(state->id(), state).second) return false;
    state->OnEnter(*this);
    return true;
}

bool MovingActor::RmvState(uint32_t id) {
    auto* state = GetStateByID(id);
    if (!state) return false;
    if (!state->IsExit()) state->OnExit(*this);
    // Leaves the map before the manager drops it, so the map never keeps a pointer to a dropped
    // state.
    additionStates_.erase(id);
    AdditionStateManager::Inst()->RmvState(id);
    return true;
}

AdditionState* MovingActor::GetStateByID(uint32_t id) const {
    const auto found = additionStates_.find(id);
    return found != additionStates_.end() ? found->second : nullptr;
}

AdditionState* MovingActor::GetStateByType(AdditionState::Type type) const {
    for (const auto& [id, state] : additionStates_) {
        if (state->GetType() == type) return state;
    }
    return nullptr;
}

bool MovingActor::IsAllowInput() const {
    return std::ranges::all_of(additionStates_,
                               [](const auto& entry) { return entry.second->IsAllowInput(); });
}
