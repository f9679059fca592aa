/*
 * Builds the animated figure and halo of a role and gives buttons their tap sound. Both animations
 * go through one helper that creates them by id, puts them under the caller's node, names and
 * anchors them, and returns a reference for further changes.
 */
#include "login/screens/role_widgets.h"

#include "common/audio/game_audio_controller.h"
#include "engine/ui/widget.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace login {
namespace {

constexpr int kHaloAnim = 1503;
// Then the female warrior, and so on job by job.
constexpr int kMaleWarriorAnim = 1520;

actorSequenceFrameAnim& addAnim(engine::Node& place, int id, std::string_view name, engine::Vec2 anchor) {
    auto& anim = *place.addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(id));
    anim.setName(name);
    anim.setAnchor(anchor);
    return anim;
}

}  // namespace

int getAnimIDByJobAndSex(int job, int sex) {
    const bool known = job >= 0 && job < kJobCount && sex >= 0 && sex < kSexCount;
    // Ids run job by job with both sexes side by side: job 2, sex 1 gives 1520 + 2 * 2 + 1 = 1525,
    // while job 3 falls back to 1520.
    return kMaleWarriorAnim + (known ? job * kSexCount + sex : 0);
}

actorSequenceFrameAnim& addFigure(engine::Node& place, int job, int sex) {
    auto& figure =
        addAnim(place, getAnimIDByJobAndSex(job, sex), "SHOW_ROLE_ANI_ZHANSHI_MAN", engine::kBottom);
    figure.Play();
    return figure;
}

actorSequenceFrameAnim& addHalo(engine::Node& place) {
    auto& halo = addAnim(place, kHaloAnim, "HaloEffect", engine::kCenter);
    halo.setVisible(false);
    return halo;
}

void onRoleButton(engine::Widget& button, std::function<void()> action) {
    // The action must not be empty, since calling an empty std::function throws.
    button.onTap([action = std::move(action)] {
        gameAudioController::Inst()->PlayUISound(gameAudioController::kRoleButton);
        action();
    });
}

}  // namespace login
