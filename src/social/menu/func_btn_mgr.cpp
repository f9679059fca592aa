/*
 * Keeps one menu layer and the target of its buttons. Showing a menu stores the target first and
 * then fills the layer; a tap comes back through FuncBtnCallBack, which hands the target to the
 * action functions. Closing takes the layer off the screen but keeps both the layer and the
 * target.
 */
#include "social/menu/func_btn_mgr.h"

#include "common/windows/ui_node.h"
#include "items/tooltips/item_info_mgr.h"
#include "social/menu/func_btn_layer.h"
#include "social/menu/menu_actions.h"

using namespace engine;

namespace {
constexpr int kMenuZ = 4;
}

FuncBtnMgr* FuncBtnMgr::Inst() {
    return base::singleton<FuncBtnMgr>();
}

// The layer is made once and added again after a close. Its position is renewed on each call, so
// it follows the visible area.
FuncBtnLayer* FuncBtnMgr::CreateFuncLayer() {
    if (!menu_) menu_ = make<FuncBtnLayer>();
    if (!menu_->parent()) UINode::Inst()->AddChildLayer(menu_, kMenuZ);
    menu_->setPosition(stage::visibleRect().origin);
    return menu_.get();
}

void FuncBtnMgr::SetFuncLayerType(int targetId, std::string_view name, int menuType, Vec2 position,
                                  bool rememberOnly) {
    targetId_ = targetId;
    targetName_ = name;
    // With rememberOnly no menu appears, but a later FuncBtnCallBack acts on this target.
    if (rememberOnly) return;
    FuncBtnLayer* menu = CreateFuncLayer();
    menu->setTouchable(true);
    // The layer sits at the visible area's origin, so the screen position is converted to its
    // coordinates: with the origin at (0, 20), (300, 200) becomes (300, 180).
    menu->SetLayerType(menuType, position - menu->position());
}

void FuncBtnMgr::SetFuncLayerType(int targetId, std::string_view name, int menuType, Node* dock) {
    // A null dock leaves the earlier target in place.
    if (!dock) return;
    SetFuncLayerType(targetId, name, menuType, Vec2(dock->width(), dock->height()));
    menu_->Dock(*dock);
}

void FuncBtnMgr::SetFuncLayerTypeWithAnchor(int targetId, std::string_view name, int menuType, Vec2 position,
                                            Vec2 anchor) {
    SetFuncLayerType(targetId, name, menuType, position);
    menu_->SetButtonListAnchor(anchor);
}

void FuncBtnMgr::CloseFuncLayer() {
    if (menu_) menu_->removeFromParent();
    auto* tooltips = ItemInfoMgr::Inst();
    tooltips->CloseEquipCmpLayer();
    tooltips->CloseEquipInfoLayer();
    tooltips->CloseItemInfoLayer();
}

void FuncBtnMgr::SetMenuVisible(bool visible) {
    if (menu_) menu_->SetMenuVisible(visible);
}

void FuncBtnMgr::FuncBtnCallBack(int buttonId) {
    // All three functions get the same copy. Their button ids do not overlap, so at most one of
    // them acts.
    const MenuTarget target{targetId_, targetName_};
    actOnItem(buttonId, target);
    actOnPlayer(buttonId, target);
    actInGuild(buttonId, target);
}
