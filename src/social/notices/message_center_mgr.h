// The requests and hints that wait for the player.
#pragma once

class MessageCenterMgr {
public:
    static MessageCenterMgr* Inst();

    void HindleItemEvent(int itemId);
    void Cleanup();
    void CreateMessageCenterLayer(int kind, int value);
    void UpdateMessageCount(int kind);
};
