/*
 * Opens the settings window and gives it closeSettingLayer as its close action.
 */
#include "hud/settings/setting_mgr.h"

#include "hud/settings/setting_layer.h"

SettingLayer* SettingMgr::createSettingLayer() {
    return window_.open(UILayerType::Settings, [this] { closeSettingLayer(); });
}
