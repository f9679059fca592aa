// The white start-up screen, on which one logo at a time fades in and out.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

struct ChannelInfo {
    std::string fileName;
    float fadeIn = 0;  // Seconds, like the next two.
    float hold = 0;
    float fadeOut = 0;
    engine::Ref<engine::Texture> texture;  // Null when the picture could not be loaded.
};

class ChannelInfoLayer : public engine::Layer {
public:
    bool init() override;

    void doAction(const ChannelInfo& logo, std::function<void()> actionCallback);

private:
    engine::Sprite* sprite_ = nullptr;
};
