// The real client in a town square full of players, monsters, drops and effects, all of them on the screen.
#pragma once

#include <random>

#include "measure.h"
#include "support/world_test.h"

namespace bench {

class Crowd : public Scenario<WorldTest> {
public:
    // 200 players, 100 monsters, 50 drops and 20 effects. Other sizes keep the proportions.
    static constexpr int kUsualSize = 370;

    using WorldTest::game;

    // Returns when everybody's pictures have been loaded and drawn.
    explicit Crowd(int size = kUsualSize);

    // These run a frame without drawing it, and return the seconds that it took the client.
    // Every player is kept walking: those whose step ends are sent the next.
    double walk();
    // The client receives as many steps of players and monsters as fit into `bytes`.
    double receiveSteps(size_t bytes);

    // The share of the players who are in the middle of a step.
    double walkingShare() const;
    // Whether the client has sent a heartbeat since the last call.
    bool sentHeartbeat();

private:
    struct Walker {
        int id;
        Cell cell;
        int arrivalFrame = 0;
    };

    Cell anyCell();
    std::string nextStep(Walker& walker);
    double runFrame(const std::string& received);

    std::mt19937 dice_{1};
    std::vector<Walker> walkers_;  // the players come first
    size_t playerCount_ = 0;
    int frame_ = 0;
    double frameStart_ = 0;
};

}  // namespace bench
