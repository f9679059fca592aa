// Puts a role into the world, judges its steps and moves it between maps. Most other modules build on this
// one.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "standin/modules/world/scene.h"
#include "standin/server/module.h"

namespace standin {

class WorldModule : public Module {
public:
    using Listener = std::function<void(Player&)>;
    // Answers whether the role took the drop.
    using Collector = std::function<bool(Player&, const Actor& drop)>;

    explicit WorldModule(Realm& realm);

    void onFirstEnter(Role& role) override;
    void onEnter(Player& player) override;

    // Null for an unknown code.
    const Map* findMap(const std::string& code) const;
    // To the open cell nearest to `cell`. On another map the scene starts afresh.
    void teleport(Player& player, const Map& map, Cell cell);
    // Runs when a role has come to a map, also on entering the world: the moment to add actors to its scene.
    void onArrival(Listener listener) { arrivalListeners_.push_back(std::move(listener)); }
    // Without a collector, drops simply vanish when they are picked up.
    void setCollector(Collector collector) { collector_ = std::move(collector); }

private:
    void addCommands();
    void describeMap(Player& player) const;
    void populate(Player& player) const;
    void step(Player& player, const Request& request);
    void pickUp(Player& player, const Request& request);
    void reportLevel(Player& player, const Request& request);

    std::map<std::string, Map> atlas_;
    std::vector<Listener> arrivalListeners_;
    Collector collector_;
};

}  // namespace standin
