// The map window: the current map with a list of its portals and NPCs, and the world map's teleport marks.
#pragma once

#include <array>
#include <vector>

#include "common/kit/tab_strip.h"
#include "engine/scene/node.h"

class SmallMapView;

class SMapLayer : public engine::Layer {
public:
    bool init() override;

    void updateMap(int tab, bool tabOnly);
    SmallMapView& view() const { return *view_; }

private:
    enum SectionId { kPortals = 0, kNpcs = 1, kSectionCount = 2 };

    struct Section {
        engine::Ref<engine::Widget> header;
        std::vector<engine::Ref<engine::Widget>> rows;
        bool expanded = false;
    };

    void bindSectionSwitch(engine::Widget& panel);
    void updateMapList();
    void foldSections();
    void RefreshList(int section);
    void fillList();

    TabStrip tabs_;
    SmallMapView* view_ = nullptr;
    engine::ListView* list_ = nullptr;
    std::array<Section, kSectionCount> sections_;
};
