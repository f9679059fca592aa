/*
 * Puts three panels on the three pages of one layout and shows one page at a time. SetLayerTag
 * uses the view's number as index for both panel and page, so the two arrays must keep the same
 * order. The other methods pass their call on to the panel concerned.
 */
#include "login/screens/login_layer_x.h"

#include "common/kit/shrink_to_screen.h"
#include "common/kit/widget_kit.h"
#include "login/screens/choose_server_panel.h"
#include "login/screens/login_info_panel.h"
#include "login/screens/login_panel.h"

bool LoginLayerX::init() {
    engine::Widget* layout = addLayout(*this, "login_layer_x");
    if (!layout) return false;
    for (int page = 0; page < std::ssize(pages_); ++page)
        pages_[page] = layout->get(numbered("panel_", page));
    for (const char* name : {"panel_0", "panel_1", "server_popup"}) shrinkToScreen(*layout->get(name));
    accountPanel_ = engine::make<LoginPanel>(*pages_[0]);
    serverPanel_ = engine::make<LoginInfoPanel>(*pages_[1]);
    serverList_ = engine::make<ChooseServerPanel>(*pages_[2]);
    // Comes last because it calls into the panels made above.
    SetLayerTag(LoginView::Server);
    return true;
}

void LoginLayerX::SetLayerTag(LoginView view) {
    const std::array<BasePanel*, 3> panels{accountPanel_.get(), serverPanel_.get(), serverList_.get()};
    const auto shown = static_cast<size_t>(view);
    // A view beyond the three pages leaves the current page up. A negative number would turn into
    // a huge size_t and be refused too.
    if (shown >= panels.size()) return;
    panels[shown]->UpdatePanelView();
    for (size_t page = 0; page < pages_.size(); ++page) pages_[page]->setVisible(page == shown);
}

void LoginLayerX::UpdateLoginInfoPanel() {
    serverPanel_->UpdatePanelView();
}

void LoginLayerX::SetVersion(std::string_view version) {
    serverPanel_->SetVersion(version);
}

void LoginLayerX::StoreAccountInfo() {
    accountPanel_->StoreAccountInfo();
}
