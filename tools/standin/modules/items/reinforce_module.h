// Reinforcement, inheritance, refining and evolution of equipment.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "standin/server/module.h"

namespace standin {

class ReinforceModule : public Module {
public:
    explicit ReinforceModule(Realm& realm);

    void onEnter(Player& player) override;
    // The body is "LIST:TYPE" of the tapped piece.
    void evolve(Player& player, const Request& request);

private:
    // One row of the refining table. Its level and score are what a piece needs to rise to this
    // grade, not to leave it.
    struct Grade {
        std::string name;
        int series = 0;
        int grade = 0;
        int level = 0;
        int score = 0;
    };
    // What one evolution takes and gives. The scrap amount counts only when scrapType is one of
    // the two that evolve() knows.
    struct Evolution {
        int sourceCount = 0;
        int result = 0;
        int material = 0;
        int materialCount = 0;
        int scrapType = 0;
        int scrap = 0;
        int ingots = 0;
    };

    void sendCosts(Player& player, const Request& request);
    void reinforce(Player& player, const Request& request);
    void inherit(Player& player, const Request& request);
    void refine(Player& player, const Request& request);

    std::vector<Grade> grades_;
    std::map<int, Evolution> evolutions_;  // by source type
    // Default construction starts it from a fixed seed, so the rolls come in the same order in
    // each run.
    std::mt19937 dice_;
};

}  // namespace standin
