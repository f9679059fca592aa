// The mailbox tab of the friends window: the mail list, the selected mail with its attachment, and the
// buttons that take attachments and delete mails.
#pragma once

#include <array>

#include "common/kit/row_list.h"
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
    void btnCallBack(int tag);
    int freeBagSlots() const;

    std::array<engine::Widget*, kButtonCount> buttons_{};
    // Each row is tagged with the id of its mail.
    RowList rows_;
    int selected_ = kNoMail;
    engine::Text* title_ = nullptr;
    engine::Text* prompt_ = nullptr;
    engine::ListView* body_ = nullptr;
    engine::ListView* rewards_ = nullptr;
};
