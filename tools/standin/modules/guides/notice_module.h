// The server's unasked remarks: tips, banners, pushes that light red dots, and the level guide.
#pragma once

#include "standin/server/module.h"

namespace standin {

class NoticeModule : public Module {
public:
    explicit NoticeModule(Realm& realm);

    void onEnter(Player& player) override;
    void tick(Player& player, float seconds) override;
};

}  // namespace standin
