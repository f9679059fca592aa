// The warehouse window, which the keeper opens: the warehouse's grid beside the bag's.
#pragma once

#include "engine/scene/node.h"
#include "items/records/item_change.h"

class ItemGridPanel;
class StorageMainPanel;
class StorageStoragePanel;

class StorageLayer : public engine::Layer {
public:
    bool init() override;

    ItemGridPanel& side(ItemStore store) const;
    void UpdateMoney();

private:
    engine::Ref<StorageStoragePanel> warehouse_;
    engine::Ref<StorageMainPanel> bag_;
};
