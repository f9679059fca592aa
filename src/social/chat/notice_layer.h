// The strip that scrolls the chat manager's notices across the top of the screen, one at a time.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/panel.h"
#include "engine/ui/text.h"

class NoticeLayer : public engine::Panel {
public:
    bool init() override;
    void onEnter() override;

    // Starts the first notice of the queue, unless one is under way.
    void HasNewNotice();

private:
    void SetNoticeById(std::string_view text);
    void NoticeMoved();
    void fitToScreen();

    // The band and the clip, with their widths in the design area.
    struct Strip {
        engine::Node* node;
        float width;
    };
    std::vector<Strip> strips_;
    engine::Widget* root_ = nullptr;
    engine::Widget* clip_ = nullptr;
    engine::Text* holder_ = nullptr;
    bool ready_ = true;
};
