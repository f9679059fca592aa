// Teleports a role: by the teleport window and the world map, by the wayfinder, and by the Swift Feather.
#pragma once

#include <map>

#include "standin/server/module.h"

namespace standin {

class TravelModule : public Module {
public:
    explicit TravelModule(Realm& realm);

private:
    // What the client's table asks of a destination.
    struct Terms {
        int level = 0;
        int vipLevel = 0;
    };

    void travel(Player& player, int destination) const;
    bool fly(Player& player, std::string_view encodedPlace) const;
    void offerJourneys(Player& player) const;

    std::map<int, Terms> terms_;
};

}  // namespace standin
