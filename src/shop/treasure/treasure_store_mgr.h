// Joins the treasure window's points store to the store catalogue, which fetches and sells its wares.
#pragma once

#include "base/lifetime.h"
#include "common/kit/net_mgr.h"

class TreasureStorePanel;

// It registers no message, and keeps its connection only.
class TreasureStoreMgr : public NetMgr {
public:
    static TreasureStoreMgr* inst();

    void SetPanel(TreasureStorePanel* panel);
    void Clear() { panel_.reset(); }
    void UpdateScore();
    // Whenever the catalogue has a whole list.
    void UpdateItems();

private:
    base::Weak<TreasureStorePanel> panel_;
};
