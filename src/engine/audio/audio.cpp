/*
 * Plays one piece of music and up to 24 effects at once through SDL_mixer. The first call that
 * needs the device opens it by way of ready(), which falls back to SDL's dummy driver. Effects are
 * decoded whole and kept by path until shutDown(), while music is decoded as it plays, so its
 * file's bytes stay in the shared Mixer for as long as the music does.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "base/lifetime.h"
#include "base/log.h"
#include "engine/io/resources.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 24;
// For Mix_PlayChannel the same value means the first free channel.
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

struct Mixer {
    bool open = false;
    std::string musicPath;
    std::string musicBytes;  // decoded while they play
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, Chunk, std::less<>> effects;  // null for a file that is no sound
    // An id stays after its effect has ended, until another effect takes the channel; 0 marks a
    // channel not used yet.
    std::array<int, kChannels> effectOfChannel{};
    int lastEffectId = 0;
    std::string lastEffectPath;
};

Mixer& mixer() {
    return *base::singleton<Mixer>();
}

bool openDevice() {
    constexpr int kStereo = 2;
    constexpr int kBufferSamples = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        Mix_AllocateChannels(kChannels);
        return true;
    }
    // SDL picks its audio driver when the subsystem starts, so it must be stopped for a second try
    // to use another one.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Opens the device on first use. Without one, a driver that plays to nowhere stands in.
bool ready() {
    if (!mixer().open) mixer().open = openDevice();
    if (!mixer().open) {
        base::logInfo(std::string("no sound device: ") + SDL_GetError());
        silence();
        mixer().open = openDevice();
    }
    return mixer().open;
}

SDL_RWops* streamOf(const std::string& bytes) {
    // The stream reads from `bytes` without copying them, so they must stay in place until it is
    // closed.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Mix_Chunk* loadEffect(std::string_view path) {
    if (const auto known = mixer().effects.find(path); known != mixer().effects.end())
        return known->second.get();
    const auto bytes = resources::read(path);
    if (!bytes) return nullptr;  // not remembered: it may be downloaded later
    Chunk chunk(Mix_LoadWAV_RW(streamOf(*bytes), SDL_TRUE), Mix_FreeChunk);
    if (!chunk) base::reportProblem(base::Problem::BadFile, path);
    return mixer().effects.emplace(path, std::move(chunk)).first->second.get();
}

int toMixerVolume(float volume) {
    // 0.5 becomes 64 of 128, and 1.5 is cut to 128.
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

}  // namespace

void silence() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

void playMusic(std::string_view path, bool loop) {
    std::string wanted(path);  // `path` may view currentMusic()
    stopMusic();
    auto bytes = resources::read(wanted);
    if (!bytes || !ready()) return;

    // Moved to their final place before the stream is made, as the music goes on reading them
    // after this function returns.
    mixer().musicBytes = std::move(*bytes);
    mixer().music.reset(Mix_LoadMUS_RW(streamOf(mixer().musicBytes), SDL_TRUE));
    if (mixer().music && Mix_PlayMusic(mixer().music.get(), loop ? kLoopForever : 0) == 0) {
        mixer().musicPath = std::move(wanted);
    } else {
        base::reportProblem(base::Problem::BadFile, wanted);
    }
}

void stopMusic() {
    // The music goes first, as it may still be reading the bytes.
    mixer().music.reset();
    mixer().musicBytes.clear();
    mixer().musicPath.clear();
}

void pauseMusic() {
    if (mixer().music) Mix_PauseMusic();
}

void resumeMusic() {
    if (mixer().music) Mix_ResumeMusic();
}

const std::string& currentMusic() {
    // Music that ended by itself is cleared away here; paused music still counts as playing.
    if (mixer().music && !Mix_PlayingMusic()) stopMusic();
    return mixer().musicPath;
}

int playEffect(std::string_view path, bool loop) {
    Mix_Chunk* chunk = ready() ? loadEffect(path) : nullptr;
    if (!chunk) return 0;
    mixer().lastEffectPath = path;
    const int channel = Mix_PlayChannel(kAllChannels, chunk, loop ? kLoopForever : 0);
    if (channel < 0) return 0;
    return mixer().effectOfChannel.at(channel) = ++mixer().lastEffectId;
}

void stopEffect(int id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // Without the test for 0, that id would match every channel not used yet.
        if (id != 0 && mixer().effectOfChannel.at(channel) == id) Mix_HaltChannel(channel);
    }
}

void stopAllEffects() {
    if (mixer().open) Mix_HaltChannel(kAllChannels);
}

const std::string& lastEffect() {
    return mixer().lastEffectPath;
}

void setMusicVolume(float volume) {
    if (ready()) Mix_VolumeMusic(toMixerVolume(volume));
}

void setEffectsVolume(float volume) {
    if (ready()) Mix_Volume(kAllChannels, toMixerVolume(volume));
}

void shutDown() {
    if (!mixer().open) return;
    // The assignment below replaces the bytes before the music that reads them, so the music must
    // be gone by then.
    stopMusic();
    mixer() = Mixer();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine::audio
