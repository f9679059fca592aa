// The guide book: eight tabs of things to do, each with a description that unfolds and a button that goes
// there.
#pragma once

#include <array>
#include <map>

#include "engine/scene/node.h"

class GameLeaderLayer : public engine::Layer {
public:
    explicit GameLeaderLayer(int firstTab) : firstTab_(firstTab) {}

    bool init() override;
    // A tab that does not exist changes nothing.
    void SelectClassify(int tab);
    void UpdateCurAllChildItem();

private:
    static constexpr int kTabCount = 8;

    engine::Widget& getLittleItemById(int entryId);
    void UpdateOneChildItem(int entryId, int stars);
    void ClickOnChildItem(int entryId);
    void ClickOffChildItem();

    int firstTab_;
    int tab_ = 0;
    std::array<engine::Widget*, kTabCount> tabMarks_{};
    engine::ListView* list_ = nullptr;
    engine::Widget* headerTemplate_ = nullptr;
    engine::Widget* rowTemplate_ = nullptr;
    engine::Ref<engine::Widget> infoPanel_;
    std::map<int, engine::Ref<engine::Widget>> rows_;  // by entry id, kept from tab to tab
    engine::Widget* unfolded_ = nullptr;
};
