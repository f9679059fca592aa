#include "common/kit/tab_strip.h"

#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"

using namespace engine;

namespace {

constexpr int kUnselectedTabColor = 1025;

void showSelected(const TabStrip::Tab& tab, bool selected) {
    tab.button->setVisible(!selected);
    tab.selectedLook->setVisible(selected);
    if (tab.page) tab.page->setVisible(selected);
}

}  // namespace

const TabStrip::Tab& TabStrip::add(Tab tab, std::string_view caption, float fontSize) {
    tab.button->setTag(count());
    tab.button->onTap([this, index = count()] { tapped_ ? tapped_(index) : select(index); });
    if (!caption.empty()) {
        setCaption(*tab.button, caption, fontSize, ColorMgr::Inst()->GetColor(kUnselectedTabColor));
        setCaption(*tab.selectedLook, caption, fontSize);
    }
    showSelected(tab, false);
    return tabs_.emplace_back(tab);
}

const TabStrip::Tab& TabStrip::addPair(Node& root, std::string_view prefix, Node* page,
                                       std::string_view caption, float fontSize) {
    return add({root.get(numbered(prefix, count(), "_0")), root.get(numbered(prefix, count(), "_1")), page},
               caption, fontSize);
}

void TabStrip::select(int index) {
    const auto exists = [this](int tab) { return tab >= 0 && tab < count(); };
    if (exists(current_)) showSelected(tabs_[current_], false);
    current_ = exists(index) ? index : -1;
    if (exists(current_)) showSelected(tabs_[current_], true);
}
