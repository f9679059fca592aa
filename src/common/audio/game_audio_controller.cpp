/*
 * Turns map changes and sound numbers into file paths for the engine, under one switch for music
 * and one for effects. Music is a lasting state: music_ holds the wanted path, and updateMusic
 * applies it whenever the path or the switch changes. Effects are momentary: the sound methods end
 * in playSound, which drops a request while effects are off.
 */
#include "common/audio/game_audio_controller.h"

#include <fmt/format.h>

#include <array>

#include "base/lifetime.h"
#include "base/text.h"
#include "common/util/packed_code.h"
#include "engine/audio/audio.h"

namespace {

constexpr int kNewMapId = 51;
constexpr int kChangeMapId = 634;
constexpr int kUnknownId = -99;
constexpr size_t kMaxMapChangeBytes = 62;

// The interface sounds, then the player sounds.
constexpr std::array kSounds = {"3000", "3001", "3002", "3003", "3005", "3006", "3007", "3008",
                                "3009", "3004", "3010", "3011", "3012", "3013", "3014"};
// Added to a PlayerSound to get its index in kSounds: kWear is 7, so index 9, "3004". The order of
// the table and the enum must therefore stay in step.
constexpr int kFirstPlayerSound = 2;

std::string musicOfMap(std::string_view code) {
    if (code == "C001") return "android/zhcn/audio/bgm_zhucheng.mp3";
    if (code == "C002") return "android/zhcn/audio/bgm_tesvaldi.mp3";
    // A map without music gives an empty path, and updateMusic then stops what the previous map
    // played.
    return "";
}

}  // namespace

gameAudioController* gameAudioController::Inst() {
    return base::singleton<gameAudioController>();
}

void gameAudioController::PlayMusic(std::string path) {
    music_ = std::move(path);
    updateMusic();
}

void gameAudioController::PlayUISound(int sound) {
    if (sound >= 0 && sound < std::ssize(kSounds)) playSound(kSounds[sound]);
}

void gameAudioController::PlayPlayerSound(int sound) {
    PlayUISound(kFirstPlayerSound + sound);
}
void gameAudioController::PlaySkillSound(int32_t code) {
    playSound(unpackCode(code));
}
void gameAudioController::PlayMonsterSound(int32_t code) {
    playSound(unpackCode(code));
}

void gameAudioController::EnableAllSound(bool on) {
    soundOn_ = on;
    // Ends the effects already playing; later requests are held back in playSound.
    if (!on) engine::audio::stopAllEffects();
}

void gameAudioController::EnableAllMusic(bool on) {
    musicOn_ = on;
    updateMusic();
}

int gameAudioController::handleMessage(const netMessage& message) {
    const bool mapChange = message.id() == kNewMapId || message.id() == kChangeMapId;
    return mapChange ? handle_MSG_SC_MAP_CHANGE(message) : kUnknownId;
}

int gameAudioController::handle_MSG_SC_MAP_CHANGE(const netMessage& message) {
    // Checked before music_ changes, so a refused message leaves the current music alone.
    if (message.body().size() > kMaxMapChangeBytes) return kBadBody;
    // The map code is the text before the first slash; without a slash it is the whole text.
    PlayMusic(musicOfMap(base::split(message.text(), '/')[0]));
    return kConsumed;
}

void gameAudioController::playSound(std::string_view code) {
    if (soundOn_ && !code.empty()) engine::audio::playEffect(fmt::format("android/zhcn/audio/{}.wav", code));
}

void gameAudioController::updateMusic() {
    if (musicOn_ && !music_.empty()) {
        engine::audio::playMusic(music_);
    } else {
        engine::audio::stopMusic();
    }
}

void playButtonSound() {
    gameAudioController::Inst()->PlayUISound(gameAudioController::kButton);
}
