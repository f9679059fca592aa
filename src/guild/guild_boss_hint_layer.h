// The box that tells the player a guild boss has opened, and takes the role there.
#pragma once

#include <string>

#include "common/kit/popup.h"

class GuildBossHintLayer : public Popup {
public:
    GuildBossHintLayer(std::string bossName, int bossIndex)
        : bossName_(std::move(bossName)), boss_(bossIndex) {}

    // Null when its layout cannot be built. Not yet attached.
    static engine::Ref<GuildBossHintLayer> create(const std::string& bossName, int bossIndex);
    bool init() override;

private:
    std::string bossName_;
    int boss_;
};
