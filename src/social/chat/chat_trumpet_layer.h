// The dialog in which the player chooses a loudspeaker and types the line for it.
#pragma once

#include <map>
#include <string>

#include "common/kit/popup.h"
#include "engine/ui/widgets.h"
#include "social/chat/chat_line.h"

class ChatTrumpetLayer : public Popup {
public:
    bool init() override;

    // Goes on to the input, for a chat::TrumpetKind.
    void SetType(int kind);

private:
    // The first stack of a kind in the bag.
    struct Stack {
        int itemId = 0;
        int count = 0;
    };

    void offerKind(int kind, int typeId);
    void buildInput();
    void SelectItem(int kind);
    void onEdit(engine::EditBox::Event event);
    void send();

    engine::Widget* choicePanel_ = nullptr;
    engine::Widget* inputPanel_ = nullptr;
    engine::Text* shownText_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
    std::string typed_;
    int kind_ = chat::kNoTrumpet;
    std::map<int, Stack> stacks_;
};
