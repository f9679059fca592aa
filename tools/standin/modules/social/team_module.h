// The role's team: it creates and leaves teams, invites and is invited, and lists who is nearby. Seraphine
// takes invitations and Torvald refuses them; a lone role is invited once, and a leader gets an applicant.
#pragma once

#include "standin/server/module.h"

namespace standin {

class TeamModule : public Module {
public:
    explicit TeamModule(Realm& realm);

    void tick(Player& player, float seconds) override;
};

}  // namespace standin
