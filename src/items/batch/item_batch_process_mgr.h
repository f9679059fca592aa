// The window that uses or breaks down many items at once.
#pragma once

class ItemBatchProcessMgr {
public:
    enum class Mode { Decompose, Use };
    enum class Scope { ThisStack, AllOfType };

    static ItemBatchProcessMgr* Inst();

    void CreateLayer(int itemId, Mode mode, Scope scope);
};
