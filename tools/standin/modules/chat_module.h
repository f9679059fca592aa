// Echoes the player's chat, lets two townsfolk talk and answer privately, and serves links and horns.
#pragma once

#include <string_view>

#include "standin/server/module.h"

namespace standin {

class ChatModule : public Module {
public:
    explicit ChatModule(Realm& realm);

    void onEnter(Player& player) override;
    void tick(Player& player, float seconds) override;

    // A private line from another player, on the chat window's private channel.
    static void whisper(Player& player, std::string_view from, std::string_view text);
};

}  // namespace standin
