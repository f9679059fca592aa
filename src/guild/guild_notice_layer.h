// The pop-up in which the guild's notice or its introduction is read and, by its leaders, rewritten.
#pragma once

#include "common/kit/popup.h"
#include "engine/ui/widgets.h"

class GuildNoticeLayer : public Popup {
public:
    enum Mode { kNotice = 1, kIntroduction = 2 };

    explicit GuildNoticeLayer(int mode) : mode_(mode) {}

    bool init() override;
    void setVisible(bool visible);
    void UpdateNoticeLayer();
    void SetNotice(std::string_view text);
    engine::Size GetSize() const;
    int mode() const { return mode_; }

    void update(float dt) override;

private:
    static void CloseButtonCallBack();
    void SaveCallBack();
    void editBoxEditingDidBegin();
    void editBoxEditingDidEnd();

    engine::Widget* root_ = nullptr;
    engine::Text* notice_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Widget* saveButton_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
    int mode_;
};
