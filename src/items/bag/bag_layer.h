// The bag window: the bag's grid beside three tabs, for the equipment, the bag's store and the warehouse.
#pragma once

#include "common/kit/tab_strip.h"
#include "engine/scene/node.h"

class BagMainPanel;
class BagShopPanel;
class RoleEquipPanel;
class StorageStoragePanel;

class BagLayer : public engine::Layer {
public:
    bool init() override;

    void LoadData();
    void SetLayerType(int tab);
    void UpdateSuperEquipVisible();

    BagMainPanel& grid() const { return *grid_; }
    RoleEquipPanel& doll() const { return *doll_; }
    BagShopPanel& store() const { return *store_; }
    StorageStoragePanel& warehouse() const { return *warehouse_; }

private:
    void buildTabs(engine::Widget& root);
    void TypeButtonCallBack(int tab);

    engine::Ref<BagMainPanel> grid_;
    engine::Ref<RoleEquipPanel> doll_;
    engine::Ref<BagShopPanel> store_;
    engine::Ref<StorageStoragePanel> warehouse_;
    TabStrip tabs_;
};
