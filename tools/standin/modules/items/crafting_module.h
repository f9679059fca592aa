// Forging and synthesis: the forging lists and their levels, forging a piece from three, and turning a piece
// of another job or sex into the role's own.
#pragma once

#include <map>
#include <string>

#include "standin/server/module.h"

namespace standin {

class CraftingModule : public Module {
public:
    explicit CraftingModule(Realm& realm);

    void onFirstEnter(Role& role) override;

private:
    struct Rule {
        std::string material;
        int count = 0;
    };

    void compose(Player& player, const Request& request);
    void synthesise(Player& player, const Request& request);

    std::map<std::string, Rule, std::less<>> forgingRules_;  // by product
    std::map<int, std::array<int, 7>> synthesis_;            // by source: six results, then the price
};

}  // namespace standin
