#include "social/menu/func_btn_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

FuncBtnMgr* FuncBtnMgr::Inst() {
    return base::singleton<FuncBtnMgr>();
}

void FuncBtnMgr::SetFuncLayerType(int, std::string_view, int, engine::Vec2, bool) {
    NOT_BUILT();
}

void FuncBtnMgr::SetFuncLayerType(int, std::string_view, int, engine::Node*) {
    NOT_BUILT();
}

void FuncBtnMgr::SetFuncLayerTypeWithAnchor(int, std::string_view, int, engine::Vec2, engine::Vec2) {
    NOT_BUILT();
}

void FuncBtnMgr::CloseFuncLayer() {
    NOT_BUILT();
}

void FuncBtnMgr::SetMenuVisible(bool) {
    NOT_BUILT();
}

void FuncBtnMgr::FuncBtnCallBack(int) {
    NOT_BUILT();
}
