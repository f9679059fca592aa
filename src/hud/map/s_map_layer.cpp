/*
 * Builds the map window from its layout: one tab holds the current map with a foldable list of
 * places, the other the world map with its teleport marks. Taps go out to SmallMapMgr or
 * TransferMgr, and a change of tab comes back through updateMap. The rows are made in
 * updateMapList but shown by fillList, in which each change of a section ends.
 */
#include "hud/map/s_map_layer.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/string_table.h"
#include "hud/map/map_places.h"
#include "hud/map/small_map_mgr.h"
#include "hud/map/small_map_view.h"
#include "hud/teleport/transfer_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstSectionText = 5300;
constexpr int kCannotTeleportText = 5205;
constexpr int kSectionColor = 1027;
constexpr int kViewZ = 2;
constexpr Size kRowSize{280, 50};
constexpr float kPressedRowScale = 1.05f;

// The teleport destination of each mark on the world map. The layout has one more mark, which has none.
constexpr std::array kMarkIds{0, 1, 2, 3, 4, 6, 8, 10, 13, 14, 17, 18, 24, 21};

// An unusable destination gives a hint and leaves the window open. Otherwise the window closes as
// soon as the request is sent, without waiting for an answer.
void TransferFun(int destinationId, bool usable) {
    if (!usable) return showHint(tr(kCannotTeleportText));
    TransferMgr::inst()->Send_MSG_CS_TRANSFER_REQUEST(destinationId);
    SmallMapMgr::Inst()->CloseSmallMap();
}

// Whether the player may use the destination is settled here, once, and the tap handler keeps that
// result while the window lives. The button of an unusable one is dimmed but still gets a handler,
// so that a tap can explain itself.
void bindWorldMark(Widget& mark, const transferBaseItem& destination) {
    const bool usable = destination.isUsableBy(*PlayerPropertyMgr::Inst()->GetSample());
    mark.get<Text>("name")->setText(destination.name);
    Widget* button = mark.get("button");
    button->setBright(usable);
    button->onTap([id = destination.id, usable] { TransferFun(id, usable); });
}

void bindWorldMarks(Widget& panel) {
    const auto mark = [&](auto index) { return panel.get(numbered("mark_", static_cast<int>(index))); };
    // The bound includes kMarkIds.size() on purpose, to reach the extra mark. All are dimmed
    // first, so a mark whose destination is not in the table stays dark.
    for (size_t i = 0; i <= kMarkIds.size(); ++i) mark(i)->get("button")->setBright(false);

    const TransferMgr& table = *TransferMgr::inst();
    for (int area = 0; area < table.areaCount(); ++area) {
        // A null item ends an area, so the areas may differ in length.
        for (int index = 0; const auto* destination = table.getBaseItem(area, index); ++index) {
            const auto found = std::ranges::find(kMarkIds, destination->id);
            // The position in kMarkIds is the mark's number: id 6 is found at position 5 and goes
            // to mark 5. A destination that is not listed there gets no mark.
            if (found != kMarkIds.end()) bindWorldMark(*mark(found - kMarkIds.begin()), *destination);
        }
    }
}

// A header carries both looks on top of each other, and fillList finds them by name to show one.
// The header takes the size of the look that was added last.
void addHeaderLook(Widget& header, int look, float arrowHeightShare) {
    auto* picture = header.add<Image>(mapWindowImage(numbered("map_button_", look)));
    picture->setName(numbered("look_", look));
    header.setSize(picture->size());
    picture->setPosition(header.size().center());
    picture->add<Image>(mapWindowImage(numbered("map_button_type_", look)))
        ->setPosition(header.size().at(0.2f, arrowHeightShare));
}

Ref<Widget> makeHeader(int section) {
    auto header = make<Widget>();
    addHeaderLook(*header, 0, 0.5f);
    addHeaderLook(*header, 1, 0.55f);
    header->add<Text>(tr(kFirstSectionText + section), 28, ColorMgr::Inst()->GetColor(kSectionColor))
        ->setPosition(header->size().at(0.55f, 0.5f));
    return header;
}

Ref<Widget> makeRow(const MapPlace& place, std::function<void()> markDestination) {
    auto row = make<Panel>(kRowSize);
    auto* icon = row->add<Image>(mapWindowImage("npc_mark"));
    icon->place({10, kRowSize.height / 2}, kLeft);
    auto* name = row->add<Text>(place.name, 24, kBodyTextColor);
    name->place({icon->width() + 30, kRowSize.height / 2}, kLeft);
    row->onTouch([name, cell = place.cell, markDestination](Widget& sender, TouchEvent event) {
        name->setScale(sender.isPressed() ? kPressedRowScale : 1);
        // Any other event only resizes the name; the walk starts when the touch ends on the row.
        if (event != TouchEvent::Ended) return;
        SmallMapMgr::Inst()->AutoFindPath(cell.x, cell.y);
        markDestination();
    });
    return row;
}

}  // namespace

// Fails if the layout is not found. The view and the list have to be in place before updateMap,
// which fills both.
bool SMapLayer::init() {
    Widget* root = addLayout(*this, "small_map_layer_ui");
    if (!root) return false;
    blockTouches();
    root->get("button_close")->onTap([] { SmallMapMgr::Inst()->CloseSmallMap(); });

    Widget* current = root->get("panel_0");
    Widget* world = root->get("panel_1");
    tabs_.addPair(*root, "map_type_", current);
    tabs_.addPair(*root, "map_type_", world);
    // Passes true for tabOnly, so switching tabs keeps the drawn map and the rows; they are first
    // filled by the updateMap call further down.
    tabs_.onTap([](int tab) { SmallMapMgr::Inst()->UpdateMap(tab, true); });
    bindWorldMarks(*world);

    const Widget* frame = current->get("cur_map_rect");
    view_ = current->addChild(make<SmallMapView>(frame->size()), kViewZ);
    view_->setPosition(frame->position());

    list_ = root->get<ListView>("npc_list_view");
    for (int section = 0; section < kSectionCount; ++section) {
        sections_[section].header = makeHeader(section);
        sections_[section].header->onTap([this, section] { RefreshList(section); });
        bindSectionSwitch(*current->get("scroll_view")->get(numbered("button_panel_", section)));
    }
    updateMap(SmallMapMgr::kCurrentMap, false);
    // Has to follow updateMap, which folds every section: called earlier, the NPC section would
    // end up closed.
    RefreshList(kNpcs);
    return true;
}

// The two buttons take turns: a tap hides the tapped one and shows its partner. Either way both
// sections of the list are folded.
void SMapLayer::bindSectionSwitch(Widget& panel) {
    Widget* on = panel.get("button_on");
    Widget* down = panel.get("button_down");
    const auto flip = [this, on, down](Widget& tapped) {
        on->setVisible(&tapped == down);
        down->setVisible(&tapped == on);
        foldSections();
    };
    on->onTap(flip);
    down->onTap(flip);
}

// Only a full update of the current map goes past the tab. The world map's marks were bound in
// init and are not redone.
void SMapLayer::updateMap(int tab, bool tabOnly) {
    tabs_.select(tab);
    if (tab != SmallMapMgr::kCurrentMap || tabOnly) return;
    updateMapList();
    view_->UpdeteView(SmallMapMgr::Inst()->mapCode());
}

// Makes the rows anew from the present NPCs and portals. An NPC row clears the destination mark,
// while a portal row sets it blinking on the portal's cell.
void SMapLayer::updateMapList() {
    for (Section& section : sections_) section.rows.clear();
    for (const MapPlace& npc : npcPlaces()) {
        sections_[kNpcs].rows.push_back(makeRow(npc, [this] { view_->HiddenToMarkPos(); }));
    }
    for (const MapPlace& portal : portalPlaces(SmallMapMgr::Inst()->mapCode())) {
        sections_[kPortals].rows.push_back(
            makeRow(portal, [this, cell = portal.cell] { view_->UpdateToMarkPos(cell); }));
    }
    foldSections();
}

void SMapLayer::foldSections() {
    for (Section& section : sections_) section.expanded = false;
    fillList();
}

// Toggles one section and leaves the other as it is, so both can be open at once.
void SMapLayer::RefreshList(int section) {
    sections_[section].expanded = !sections_[section].expanded;
    fillList();
}

// Rebuilds the whole list in the order of SectionId, portals first. The headers and rows are also
// held by sections_, so they outlive clearItems and can be pushed again, and a folded section
// keeps its rows for later.
void SMapLayer::fillList() {
    list_->clearItems();
    for (const Section& section : sections_) {
        section.header->get("look_0")->setVisible(!section.expanded);
        section.header->get("look_1")->setVisible(section.expanded);
        list_->pushItem(section.header);
        if (!section.expanded) continue;
        for (const auto& row : section.rows) list_->pushItem(row);
    }
}
