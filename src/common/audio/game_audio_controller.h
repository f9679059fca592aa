// Plays the music of the map and the sound effects, under the player's two switches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/net_message_handler.h"

// The map controller, not the connection, hands it the map changes.
class gameAudioController : public netMessageHandler {
public:
    enum UISound { kRoleButton = 0, kButton = 1 };
    enum PlayerSound {
        kWalkStep = 0,
        kRunStep = 1,
        kMaleDeath = 2,
        kFemaleDeath = 3,
        kMaleHit = 4,
        kFemaleHit = 5,
        kLevelUp = 6,
        kWear = 7,
        kReinforced = 8,
        kReinforceFailed = 9,
        kInherited = 10,
        kUseItem = 12,
    };

    static gameAudioController* Inst();

    // Remembered while music is off, and played when it is switched on.
    void PlayMusic(std::string path);
    void PlayUISound(int sound);
    void PlayPlayerSound(int sound);
    // `code` holds the four characters of the file's name, the first in the lowest byte (see packCode).
    void PlaySkillSound(int32_t code);
    void PlayMonsterSound(int32_t code);

    void EnableAllSound(bool on);
    void EnableAllMusic(bool on);

    int handleMessage(const netMessage& message) override;
    int handle_MSG_SC_MAP_CHANGE(const netMessage& message);

private:
    void playSound(std::string_view code);
    void updateMusic();

    std::string music_;
    bool musicOn_ = true;
    bool soundOn_ = true;
};

// The click of the common buttons.
void playButtonSound();
