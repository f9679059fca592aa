/*
 * Keeps the switches in memory, passes a change on to the world or the audio controller, and
 * writes it to the settings store. LoadConfig reads the store once; after that the values in
 * memory answer. Setting a switch to the value it has is skipped, unless an actor switch is
 * forced.
 */
#include "common/settings/game_setting.h"

#include <cstdio>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "common/audio/game_audio_controller.h"
#include "engine/io/settings.h"
#include "engine/io/xml.h"
#include "engine/scene/node.h"

namespace {

// Indexed by ActorKind; kind 0 has no key, as SetActorVisible returns before storing it.
constexpr std::array kVisibilityKeys = {"", "skill_visible", "monster_visible", "player_visible"};
constexpr const char* kSoundMuteKey = "sound_mute";
constexpr const char* kMusicMuteKey = "music_mute";

constexpr int kPlayerType = 0;
constexpr int kMonsterType = 50;

bool isKind(int kind) {
    return kind >= 0 && kind <= gameSetting::kOtherPlayers;
}

}  // namespace

gameSetting* gameSetting::Inst() {
    return base::singleton<gameSetting>();
}

void gameSetting::LoadConfig() {
    if (loaded_) return;
    // Comes before the first read, so that a file that does not parse is deleted by then.
    checkUserDefault();
    for (const ActorKind kind : {kSkillEffects, kMonsters, kOtherPlayers}) {
        visible_[kind] = engine::settings::getBool(kVisibilityKeys[kind], true);
    }
    // The store holds the mute, the opposite of the switch. With the switches still at their
    // starting value of on, only a mute reaches the audio controller from here.
    EnableSound(!engine::settings::getBool(kSoundMuteKey));
    EnableMusic(!engine::settings::getBool(kMusicMuteKey));
    loaded_ = true;
}

void gameSetting::checkUserDefault() {
    const std::string path = engine::settings::filePath();
    const auto content = base::readFile(path);
    if (content && !engine::parseXml(*content)) std::remove(path.c_str());
}

bool gameSetting::GetActorVisible(int kind) const {
    return isKind(kind) && visible_[kind];
}

void gameSetting::SetActorVisible(int kind, bool visible, bool force) {
    if (!isKind(kind)) {
        base::logInfo("gameSetting::SetActorVisible  out of type range.");
        return;
    }
    if (!force && visible == visible_[kind]) return;
    visible_[kind] = visible;
    if (kind < kSkillEffects) return;
    if (applyVisibility_) applyVisibility_(static_cast<ActorKind>(kind), visible);
    engine::settings::setBool(kVisibilityKeys[kind], visible);
}

// Setting the handler applies nothing by itself; values that are already loaded reach it through
// SetActorVisible with `force`.
void gameSetting::setVisibilityHandler(std::function<void(ActorKind, bool)> apply) {
    applyVisibility_ = std::move(apply);
}

void gameSetting::onNewActorCreated(const NewActor& actor, std::string_view ownRoleName) const {
    if (!actor.body) return;
    // A monster's body is set either way; a player's is only hidden, and otherwise keeps the
    // visibility it came with.
    if (actor.type == kMonsterType) {
        actor.body->setVisible(visible_[kMonsters]);
    } else if (actor.type == kPlayerType && !visible_[kOtherPlayers] &&
               !base::contains(actor.name, ownRoleName)) {
        actor.body->setVisible(false);
    }
}

void gameSetting::EnableSound(bool on) {
    if (on == soundOn_) return;
    soundOn_ = on;
    gameAudioController::Inst()->EnableAllSound(on);
    engine::settings::setBool(kSoundMuteKey, !on);
}

void gameSetting::EnableMusic(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    gameAudioController::Inst()->EnableAllMusic(on);
    engine::settings::setBool(kMusicMuteKey, !on);
}
