// The role's team: it creates and leaves teams, invites and is invited, and lists who is nearby. Seraphine
// takes invitations and Torvald refuses them; a lone role is invited once, and a leader gets an applicant.
#pragma once

#include <string>
#include <vector>

#include "standin/server/module.h"

namespace standin {

class TeamModule : public Module {
public:
    explicit TeamModule(Realm& realm);

    void tick(Player& player, float seconds) override;

    // The role's team, the leader first; empty without a team.
    static const std::vector<std::string>& members(Player& player);
    // Makes the role the leader of a team with these townsfolk, and tells the client.
    static void lead(Player& player, const std::vector<std::string>& others);
};

}  // namespace standin
