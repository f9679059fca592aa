/*
 * Draws a player as layers, with body, weapon, wings and mount under one figure node, a default
 * body behind them and a plate for name, guild and bars. A new look goes through replacePart,
 * which swaps the layer, and refreshFigure, which moves the plate and asks for a redraw.
 * replayAnimations picks visibility, frames and depth for the current action and direction. The
 * body must exist before any other part is set, because refreshFigure reads its height.
 */
#include "world/actors/game_actor_player.h"

#include "base/format.h"
#include "base/text.h"
#include "common/tables/color_mgr.h"
#include "engine/ui/text.h"
#include "platform/crash_log.h"
#include "world/actors/actor_manager.h"
#include "world/actors/plate_bar.h"
#include "world/actors/player_plate.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

constexpr int kBodyTag = 900;
constexpr int kWeaponTag = 901;
constexpr int kWingsTag = 902;
constexpr int kMountTag = 903;
constexpr int kFigureTag = 999;
constexpr int kPlateTag = 1000;
constexpr int kDefaultBodyTag = 1500;
constexpr int kFighterShieldTag = 658;

constexpr int kDefaultBodyZ = -99;
constexpr int kPlateZ = 1;
constexpr int kPlateClearance = 10;
constexpr engine::Color kDarkened{32, 32, 32};

constexpr size_t kMaxGuildBytes = 127;
constexpr std::string_view kGuildRankOpening = "≮";
constexpr int kPlainColor = 255;
constexpr size_t kMaxNameFields = 32;

struct Layering {
    int weapon;
    int body;
    int wings;
};
// Indexed in the order of kDirectionSteps; a higher number is in front. Facing up (0), the wings
// at 2 cover the body at 1; facing down (4), the weapon is at 2 and the wings at 0, behind the
// body.
constexpr std::array<Layering, kDirectionCount> kLayeringByDirection{
    {{0, 1, 2}, {1, 0, 2}, {1, 0, 2}, {2, 1, 0}, {2, 1, 0}, {0, 2, 1}, {0, 1, 2}, {0, 1, 2}}};

actorSequFrameAnimManager& animations() {
    return *actorSequFrameAnimManager::Inst();
}

void setLabel(engine::Text& label, std::string_view text, int color) {
    label.setText(text);
    label.setColor(ColorMgr::Inst()->GetColor(color));
}

void stopForGood(actorSequenceFrameAnim* sprite, actorSequenceFrameAnim::SequFrmAnimEventType /*event*/) {
    sprite->Stop();
    sprite->eventCallback = nullptr;
}

// A field of a name message, "flag,value", which says nothing when its flag is "0".
std::optional<std::string_view> flaggedValue(std::string_view field) {
    // "1,5" gives "5"; "0,5" and an empty field give nothing.
    const auto pieces = base::split(field, ',', 2);
    if (field.empty() || pieces[0] == "0") return std::nullopt;
    return pieces[1];
}

}  // namespace

gameActorPlayer::gameActorPlayer(int id, const Parameter& parameter)
    : MovingActor(id, kType), variant_(parameter.variant), secondValue_(parameter.secondValue) {
    auto& node = *GetNode();
    figure_ = node.addChild(engine::make<engine::Node>(), 0, kFigureTag);
    figure_->setCascadeColor(true);
    figure_->setCascadeOpacity(true);
    // The default body hangs on the node and not on the figure, so cover and the dark tint, which
    // are set on the figure, do not reach it.
    defaultBody_ = node.addChild(animations().CreateActorPlayerAnim(
                                     actorSequFrameAnimManager::kDefaultBodyLook, variant_, whenLoaded()),
                                 kDefaultBodyZ, kDefaultBodyTag);

    nameLabel_ = makeLabel("Player");
    titleLabels_ = {makeLabel(" "), makeLabel(" ")};
    plate_ = node.addChild(engine::make<PlayerPlate>(nameLabel_, makeLabel(" ")), kPlateZ, kPlateTag);

    // The cloth comes first: it makes body_, which the other parts keep step with. The plate must
    // exist by now too, as refreshFigure moves it.
    SetClothID(parameter.cloth);
    SetWeaponID(parameter.weapon);
    SetWingsID(parameter.wings);
    SetBuffStatus(parameter.buffStatus);
}

void gameActorPlayer::Tick(float dt) {
    MovingActor::Tick(dt);
    plate_->rotateMarks(dt);
}

const gameActorState& gameActorPlayer::actionState(ActorAction action) const {
    return getPlayerActionState(action);
}

void gameActorPlayer::SetCover(bool covered) {
    figure_->setOpacity(covered ? kCoveredOpacity : kFullOpacity);
}

void gameActorPlayer::SetClothID(int id) {
    // The test of body_ lets the first call through even when the id equals the initial cloth_.
    if (std::exchange(cloth_, id) == id && body_) return;
    replacePart(body_, animations().CreateActorPlayerAnim(id, variant_, whenLoaded()), kBodyTag);
}

void gameActorPlayer::SetWeaponID(int id) {
    if (std::exchange(weapon_.look, id) == id) return;
    const auto next = id ? animations().CreateActorPlayerWeaponAnim(id, variant_, whenLoaded()) : nullptr;
    replacePart(weapon_.sprite, next, kWeaponTag);
}

void gameActorPlayer::SetWingsID(int id) {
    if (std::exchange(wings_.look, id) == id) return;
    const auto next = id ? animations().CreateActorPlayerWingsAnim(id, variant_, whenLoaded()) : nullptr;
    replacePart(wings_.sprite, next, kWingsTag);
}

void gameActorPlayer::SetMountID(int id) {
    if (std::exchange(mount_.look, id) == id) return;
    replacePart(mount_.sprite, id ? animations().CreateActorPlayerMountAnim(id, variant_) : nullptr,
                kMountTag);
}

void gameActorPlayer::replacePart(actorSequenceFrameAnim*& part,
                                  const engine::Ref<actorSequenceFrameAnim>& next, int tag) {
    // A new layer takes its pace from the one it replaces, or from the body if the slot was empty;
    // a mount starts on its own. Sync must precede removeFromParent, which may destroy the old
    // layer.
    if (const auto* paceSetter = part ? part : body_; next && paceSetter && tag != kMountTag) {
        next->Sync(*paceSetter);
    }
    if (part) part->removeFromParent();
    part = figure_->addChild(next, {}, tag);
    refreshFigure();
}

void gameActorPlayer::refreshFigure() {
    // With a height of -90 the plate stands at 10 + 90 = 100.
    plate_->setY(static_cast<float>(kPlateClearance - body_->animData().height));
    requestRedraw();
    SetBuffStatus(buffStatus());
}

std::function<void(int, actorSequenceFrameAnim*)> gameActorPlayer::whenLoaded() const {
    // Captures the id and not the object, since the player may be gone by the time the frames
    // arrive.
    return [id = GetID()](int recordId, actorSequenceFrameAnim*) { onSequAnimLoadCompleted(id, recordId); };
}

void gameActorPlayer::onSequAnimLoadCompleted(int playerId, int recordId) {
    constexpr std::string_view kLogTag = "onSequAnimLoadCompleted";
    auto* actor = actorManager::Inst()->GetActor(playerId);
    if (!actor) return platform::crashLog(kLogTag, "playerWithID is nullptr");
    // The lookup can return another kind of actor, for which the cast below would be undefined
    // behaviour.
    if (actor->GetType() != kType)
        return platform::crashLog(kLogTag, "playerWithID is not a gameActorPlayer");

    constexpr std::string_view kTraceTag = "onSequAnimLoadCompleted - test THIS pointer";
    platform::crashLog(kTraceTag, base::format("begin with AnimID %d", recordId));
    platform::crashLog(kTraceTag, "end");
    platform::crashLog("onSequAnimLoadCompleted - this->GetID()", std::to_string(playerId));
    static_cast<gameActorPlayer*>(actor)->refreshFigure();
}

void gameActorPlayer::forEachFigurePart(const std::function<void(actorSequenceFrameAnim&)>& visit) const {
    for (auto* part : {body_, weapon(), wings(), mount(), defaultBody_}) {
        if (part) visit(*part);
    }
}

void gameActorPlayer::setStopsAfterOnePass(bool stops) {
    forEachFigurePart([this, stops](actorSequenceFrameAnim& part) {
        // The mount gets no callback either way, so this never stops it. Passing false clears the
        // callback of every layer.
        part.eventCallback = stops && &part != mount() ? stopForGood : nullptr;
    });
}

void gameActorPlayer::replayAnimations() {
    // Players walk on their running frames.
    const auto action = GetAction() == kActionWalk ? kActionRun : GetAction();
    // A direction beyond the table falls back to 0, which keeps the index into
    // kLayeringByDirection in range.
    const int direction = GetDirection() < kDirectionCount ? GetDirection() : 0;
    // Walking counts as riding too, because it has become a run above; any other action, such as
    // an attack, is shown on foot.
    const bool riding = mount() && (action == kActionIdle || action == kActionRun);

    // The body, or the mount, comes before the layers that keep step with it.
    forEachFigurePart([&](actorSequenceFrameAnim& part) {
        // Riding shows the mount and hides body, weapon and wings; on foot it is the other way
        // round. The default body is shown in both cases.
        const bool shown = &part == defaultBody_ || (&part == mount()) == riding;
        part.setVisible(shown);
        if (!shown) return part.Stop();
        part.Play(action, direction, action != kActionDie);
        part.keepStepWith(riding ? *mount() : *body_);
    });

    const auto& layering = kLayeringByDirection[direction];
    body_->setZ(layering.body);
    if (weapon()) weapon()->setZ(layering.weapon);
    if (wings()) wings()->setZ(layering.wings);
}

void gameActorPlayer::showBuffStatus() {
    updateOverlay({.bit = kBuffShield, .effect = kSfxMagicShield, .z = 0, .tag = kShieldTag});
    updateOverlay({.bit = kBuffFighterShield, .effect = kSfxFighterShield, .z = 3, .tag = kFighterShieldTag});
    figure_->setColor(buffStatus() & kBuffDarkened ? kDarkened : engine::kWhite);
}

void gameActorPlayer::SetNameHUD(std::string_view name, int color) {
    gameActor::SetNameHUD(name, color);
    plate_->showRow(PlayerPlate::kNameRow, true);
}

void gameActorPlayer::SetNameHUDVisible(bool visible) {
    nameLabel_->setVisible(visible);
}

void gameActorPlayer::SetHPHUD(int hp, int maxHp) {
    hp_ = hp;
    maxHp_ = maxHp;
    plate_->healthBar().setValue(hp, maxHp);
    plate_->showRow(PlayerPlate::kHealthRow, true);
}

void gameActorPlayer::SetPOWERHUD(int power, int maxPower) {
    // A maximum of 0 becomes 1, so 0 of 0 reaches the bar as 0 of 1.
    plate_->powerBar().setValue(power, std::max(maxPower, 1));
}

void gameActorPlayer::SetPowerVisible(bool visible) {
    plate_->showRow(PlayerPlate::kPowerRow, visible);
}

void gameActorPlayer::SetGuildNameHUD(std::string_view text, int color) {
    // Cuts off the rank: "Lions≮Chief" gives "Lions". Without the sign, find returns npos and the
    // whole text stays, up to 127 bytes.
    guildName_ = base::utf8Prefix(text.substr(0, text.find(kGuildRankOpening)), kMaxGuildBytes);
    setLabel(plate_->guildLabel(), guildName_, color);
    plate_->showRow(PlayerPlate::kGuildRow, !guildName_.empty());
}

void gameActorPlayer::SetTitleName1HUD(std::string_view text, int color) {
    setLabel(*titleLabels_[0], text, color);
}

void gameActorPlayer::SetTitleName2HUD(std::string_view text, int color) {
    setLabel(*titleLabels_[1], text, color);
}

void gameActorPlayer::SetNickName(int index, bool held) {
    plate_->SetNickName(index, held);
}

// name \ flag,guild^... \ flag,mark \ flag, (mark 0) \ flag, (mark 4) \ flag, (mark 5)
void gameActorPlayer::ApplyNameText(std::string_view text, int nameColor) {
    // Needs at least the name and guild fields; the later ones may be missing. For example,
    // Ann\1,Lions^x\1,3 sets the name Ann, the guild Lions and mark 3.
    const auto fields = base::tokens(text, "\\", kMaxNameFields);
    SetNameHUD(fields[0], nameColor);
    SetGuildNameHUD(flaggedValue(base::split(fields[1], '^')[0]).value_or(""), kPlainColor);
    if (fields.size() > 2) {
        const auto mark = flaggedValue(fields[2]);
        SetNickName(mark ? base::toInt(*mark) : PlayerPlate::kNoMark, mark.has_value());
    }
    for (const auto& [field, mark] : {std::pair{3, 0}, {4, 4}, {5, 5}}) {
        // Only the flag counts here. A field with flag 0 passes false for its mark, while an
        // absent field leaves the mark as it was.
        if (field < std::ssize(fields)) SetNickName(mark, flaggedValue(fields[field]).has_value());
    }
}
