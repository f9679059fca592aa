/*
 * Decides which of three panels gets the shared place. Callers add and remove panel ids, and
 * updateLayer passes a change of winner to the layer.
 */
#include "hud/main/main_public_panel_mgr.h"

#include <algorithm>

#include "hud/main/main_public_layer.h"

namespace {

constexpr int kLayerZ = 1;
constexpr int kFirstGuideBookLevel = 40;
constexpr int kLastGuideBookLevel = 200;

}  // namespace

MainPublicPanelMgr* MainPublicPanelMgr::Inst() {
    // Built on the first call. Nothing that init runs may call Inst again, because entering a
    // static's initialiser a second time is undefined.
    static MainPublicPanelMgr* const instance = [] {
        auto* created = base::singleton<MainPublicPanelMgr>();
        created->init();
        return created;
    }();
    return instance;
}

void MainPublicPanelMgr::init() {
    layer_.openIn(*UINode::Inst(), kLayerZ);
}

void MainPublicPanelMgr::AddOneItem(int panel) {
    // Refusing duplicates keeps each id in the list at most once, so one SubOneItem undoes any
    // number of adds.
    if (panel < 0 || panel >= kPanelCount || std::ranges::count(wanted_, panel) > 0) return;
    wanted_.push_back(panel);
    updateLayer();
}

void MainPublicPanelMgr::SubOneItem(int panel) {
    if (std::erase(wanted_, panel) > 0) updateLayer();
}

void MainPublicPanelMgr::updateLayer() {
    // The lowest id wins: with 2 and 0 wanted, 0 shows, and removing it brings 2 back. An
    // unchanged winner starts no slide.
    const int next = wanted_.empty() ? kNoPanel : std::ranges::min(wanted_);
    if (next == shown_) return;
    if (layer_) layer_->UpdateLayer(next);
    shown_ = next;
}

void MainPublicPanelMgr::HandleRoleLevelEvent(int level) {
    // Both ends count: 40 and 200 show the book, 39 and 201 take it away.
    if (level >= kFirstGuideBookLevel && level <= kLastGuideBookLevel)
        AddOneItem(kGuideBook);
    else
        SubOneItem(kGuideBook);
}

void MainPublicPanelMgr::ShowUnlockHint(int mode, int id) {
    if (layer_) layer_->ShowUnlockHint(mode, id);
}

void MainPublicPanelMgr::SetDesc(std::string_view itemName, int slot, int itemId) {
    if (layer_) layer_->SetDesc(itemName, slot, itemId);
}

void MainPublicPanelMgr::SetLayerUIVisible(bool visible) {
    if (layer_) layer_->setVisible(visible);
}
