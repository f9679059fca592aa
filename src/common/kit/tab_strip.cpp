/*
 * Holds a row of tabs and switches between them by visibility alone: a tab shows either its button
 * or its selected look, and its page with the latter. A tab's index is its place in the order of
 * adding, and serves as the button's tag, in its tap callback and in the widget names of addPair.
 */
#include "common/kit/tab_strip.h"

#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"

using namespace engine;

namespace {

void showSelected(const TabStrip::Tab& tab, bool selected) {
    tab.button->setVisible(!selected);
    tab.selectedLook->setVisible(selected);
    if (tab.page) tab.page->setVisible(selected);
}

void putCaption(Node& look, std::string_view caption, const TabStrip::CaptionLook& style,
                std::optional<int> colorId) {
    const Color color = colorId ? ColorMgr::Inst()->GetColor(*colorId) : kWhite;
    if (style.outlined) {
        setCaption(look, caption, style.fontSize, color);
    } else {
        setPlainCaption(look, caption, style.fontSize, color);
    }
}

}  // namespace

const TabStrip::Tab& TabStrip::add(Tab tab, std::string_view caption, const CaptionLook& look) {
    tab.button->setTag(count());
    // The tab is not in the list yet, so count() is the index it is about to get. The handler is
    // looked up at the tap, so onTap may be set after the tabs are added.
    tab.button->onTap([this, index = count()] { tapped_ ? tapped_(index) : select(index); });
    if (!caption.empty()) {
        putCaption(*tab.button, caption, look, look.unselectedColor);
        putCaption(*tab.selectedLook, caption, look, look.selectedColor);
    }
    showSelected(tab, false);
    // The reference holds only until the next add, which may move the vector's elements.
    return tabs_.emplace_back(tab);
}

const TabStrip::Tab& TabStrip::addPair(Node& root, std::string_view prefix, Node* page,
                                       std::string_view caption, const CaptionLook& look) {
    // With the prefix "tab_", the third tab added takes "tab_2_0" and "tab_2_1".
    return add({root.get(numbered(prefix, count(), "_0")), root.get(numbered(prefix, count(), "_1")), page},
               caption, look);
}

void TabStrip::select(int index) {
    const auto exists = [this](int tab) { return tab >= 0 && tab < count(); };
    // The old tab is turned off before the new one is turned on, so a page that both share, or a
    // tab selected again, ends up visible.
    if (exists(current_)) showSelected(tabs_[current_], false);
    current_ = exists(index) ? index : -1;
    if (exists(current_)) showSelected(tabs_[current_], true);
}

void setTabBright(Widget& tab, bool bright) {
    tab.setBright(!bright);
}
