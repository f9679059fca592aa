// The windows of an instanced run besides its side panel: the box that asks whether to leave, and the result
// with the run's rewards.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "activity/instances/run_protocol.h"
#include "engine/scene/node.h"

// Every run's leave box: "yes" does the run's leaving, "no" and "close" only close it.
class RunPromptLayer : public engine::Layer {
public:
    struct Style {
        std::string layout;
        // Keeps every touch from the world below while it is open.
        bool swallows = true;
        // Outlined captions on the two buttons in place of the layout's titles.
        bool captions = true;
    };

    RunPromptLayer(Style style, std::function<void()> onYes, std::function<void()> onClose)
        : style_(std::move(style)), onYes_(std::move(onYes)), onClose_(std::move(onClose)) {}
    bool init() override;

private:
    Style style_;
    std::function<void()> onYes_;
    std::function<void()> onClose_;
};

// The leave boxes of the runs, the dream land and the staged challenge differ only in their style.
using DemonPromptLayer = RunPromptLayer;
using ZgjdPromptLayer = RunPromptLayer;
using BsclPromptLayer = RunPromptLayer;
using TownExitLayer = RunPromptLayer;
using DreamLandExitLayer = RunPromptLayer;
using HlsyActivityExitLayer = RunPromptLayer;

// The result of a run: its rewards and two figures; each button answers the server, which closes it.
class RunResultLayer : public engine::Layer {
public:
    // `answer` gets 1, 2 or 3: the first button (and the close button), the second, the third.
    RunResultLayer(std::string layout, bool tooltips, std::function<void(int)> answer)
        : layout_(std::move(layout)), tooltips_(tooltips), answer_(std::move(answer)) {}
    bool init() override;

    // Adds the result's rewards after those listed already, and shows its figures.
    void UpdateItems(const instances::RunResult& result);

private:
    std::string layout_;
    bool tooltips_;
    std::function<void(int)> answer_;
    engine::ListView* list_ = nullptr;
    engine::Text* second_ = nullptr;
    engine::Text* third_ = nullptr;
};

// The four runs' results differ only in their layout and whether a cell opens a tooltip.
using DemonResultLayer = RunResultLayer;
using TownResultLayer = RunResultLayer;
using ZgjdResultLayer = RunResultLayer;
using BsclResultLayer = RunResultLayer;
