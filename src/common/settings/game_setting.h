// The player's switches for what is drawn and heard, kept in the settings store.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace engine {
class Node;
}

class gameSetting {
public:
    enum ActorKind { kSkillEffects = 1, kMonsters = 2, kOtherPlayers = 3 };

    struct NewActor {
        int type = 0;  // 0 player, 50 monster
        std::string_view name;
        engine::Node* body = nullptr;
    };

    static gameSetting* Inst();

    // Reads the switches from the store, once a run.
    void LoadConfig();
    // Deletes a settings file that cannot be read.
    static void checkUserDefault();

    bool GetActorVisible(int kind) const;
    // Without `force`, the value that the switch already has does nothing.
    void SetActorVisible(int kind, bool visible, bool force = false);
    // `apply` shows or hides what the world holds of a kind.
    void setVisibilityHandler(std::function<void(ActorKind kind, bool visible)> apply);
    // Hides an actor that enters the view while its kind is switched off, but never the player's own role.
    void onNewActorCreated(const NewActor& actor, std::string_view ownRoleName) const;

    bool isSoundOn() const { return soundOn_; }
    bool isMusicOn() const { return musicOn_; }
    void EnableSound(bool on);
    void EnableMusic(bool on);

private:
    std::array<bool, 4> visible_{true, true, true, true};
    bool loaded_ = false;
    bool soundOn_ = true;
    bool musicOn_ = true;
    std::function<void(ActorKind, bool)> applyVisibility_;
};
