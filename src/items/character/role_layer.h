// The character window: the equipment doll beside the tabs of attributes, bag and power grade.
#pragma once

#include <vector>

#include "common/kit/tab_strip.h"
#include "engine/scene/node.h"

class BagMainPanel;
class BasePanel;
class RoleEquipPanel;
class RolePowerPanel;
class RolePropertyPanel;

class RoleLayer : public engine::Layer {
public:
    bool init() override;

    void LoadData();
    // A RoleLayerMgr::Tab.
    void SetLayerType(int tab);
    void SetHintState(int tab, bool on);
    void UpdatePropertyLayer();
    void UpdatePowerPanel();
    void PlayPowerUpgradeAnim();
    void UpdateSuperEquipVisible();

    RoleEquipPanel& doll() const { return *doll_; }
    BagMainPanel& bagPage() const { return *bag_; }

private:
    void TypeButtonCallBack(int tab);

    engine::Ref<RoleEquipPanel> doll_;
    engine::Ref<RolePropertyPanel> attributes_;
    engine::Ref<BagMainPanel> bag_;
    engine::Ref<RolePowerPanel> power_;
    std::vector<BasePanel*> pages_;  // by tab, as are the dots
    std::vector<engine::Widget*> dots_;
    TabStrip tabs_;
};
