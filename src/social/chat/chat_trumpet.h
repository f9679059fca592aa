// The banner that scrolls one loudspeaker broadcast at a time.
#pragma once

#include "engine/ui/widgets.h"
#include "social/chat/chat_line.h"

class ChatTrumpet : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;

    // Shows the first of that kind's queue. One that is under way is dropped.
    void BroadcastMessage(int kind);

private:
    void showRing(bool shown);
    void ActionEnd();

    engine::Image* background_ = nullptr;
    engine::Widget* track_ = nullptr;
    engine::Text* sender_ = nullptr;
    engine::Text* line_ = nullptr;
    int shownKind_ = chat::kNoTrumpet;
};
