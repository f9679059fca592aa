// The two looks of the busy indicator: the full-screen view with progress and tip, and the spinner.
#pragma once

#include "common/loading/loading_mgr.h"
#include "engine/scene/node.h"

class LoadingLayer : public engine::Layer {
public:
    bool init() override;

    void switchTo(LoadingType type);
    // Ignored while the spinner shows.
    void setProgress(float percent);
    void setTip(std::string_view text);

private:
    engine::Widget* progressPanel_ = nullptr;
    engine::Bar* bar_ = nullptr;
    engine::Text* tip_ = nullptr;
    engine::Widget* spinner_ = nullptr;
};
