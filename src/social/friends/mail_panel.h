// The mailbox tab of the friends window: the mail list, the selected mail with its attachment, and the
// buttons that take attachments and delete mails.
#pragma once

#include <array>
#include <map>

#include "common/windows/base_panel.h"

class MailPanel : public BasePanel {
public:
    static constexpr int kButtonCount = 4;
    static constexpr int kNoMail = -1;

    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;
    void ClosePanelView() override;

    void UpdateItemList();
    void selecteMail(int id);
    void updateMailDetail();
    void getAll();
    void deleteAll();
    void getOneMail();
    void deleteOneMail();
    int selectedMail() const { return selected_; }

private:
    struct MailRow {
        engine::Widget* row = nullptr;
        engine::Image* flag = nullptr;
        engine::Widget* redDot = nullptr;
        engine::Widget* selected = nullptr;
    };

    void btnCallBack(int tag);
    void itemCallBack(engine::Widget& row);
    int freeBagSlots() const;

    std::array<engine::Widget*, kButtonCount> buttons_{};
    engine::Ref<engine::Widget> model_;
    engine::ListView* list_ = nullptr;
    int selected_ = kNoMail;
    std::map<int, MailRow> rows_;
    engine::Text* title_ = nullptr;
    engine::Text* prompt_ = nullptr;
    engine::ListView* body_ = nullptr;
    engine::ListView* rewards_ = nullptr;
};
