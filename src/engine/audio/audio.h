// One piece of music and any number of effects. Without a sound device everything works, silently.
#pragma once

#include <string>
#include <string_view>

namespace engine::audio {

// Keeps the sound device closed. Call it before anything plays.
void silence();

// A file that is missing or no sound is reported.
void playMusic(std::string_view path, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
// The path of the music that plays or is paused; empty when there is none.
const std::string& currentMusic();

// Returns an id for stopEffect, or 0 when nothing plays.
int playEffect(std::string_view path, bool loop = false);
void stopEffect(int id);
void stopAllEffects();
// The path of the effect that was played last.
const std::string& lastEffect();

// 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

void shutDown();

}  // namespace engine::audio
