// The two ranking boards of 25 players, by might and by level, a page of ten at a time and filtered by job,
// and the equipment of every player on them.
#pragma once

#include "standin/server/module.h"

namespace standin {

class RankingModule : public Module {
public:
    explicit RankingModule(Realm& realm);
};

}  // namespace standin
