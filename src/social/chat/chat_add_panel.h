// The panel beside the chat window from which emoji, items, earlier lines and the own position are inserted.
#pragma once

#include <map>

#include "common/kit/paged_grid.h"
#include "common/kit/tab_strip.h"
#include "engine/ui/widgets.h"

class ChatInput;
class GoodsItem;
struct ItemRecord;

// A member of the window whose widgets it is given.
class ChatAddPanel {
public:
    void bind(engine::Widget& root, ChatInput& input);

    // Shows it on its first tab, or hides it.
    void toggle();
    void hide() { panel_->setVisible(false); }
    bool covers(engine::Vec2 screen) const;
    void deselectItems();

private:
    enum Tab { kEmojiTab, kItemTab, kHistoryTab, kTabCount };

    void SetAddPanelType(int tab);
    void InitPointer(PagedGrid& grid, int pageCount);
    void loadEmoji();
    void loadItem();
    void addItemCell(const ItemRecord& item);
    void insertItem(int itemId, int typeId);
    void loadHistory();
    void insertPosition();

    engine::Widget* panel_ = nullptr;
    ChatInput* input_ = nullptr;
    TabStrip tabs_;
    PagedGrid emoji_;
    PagedGrid items_;
    std::map<int, GoodsItem*> cells_;  // by item id
};

// Adds the next pair of widgets named after `prefix` to `tabs`, with the captions of the chat window.
const TabStrip::Tab& addChatTab(TabStrip& tabs, engine::Node& root, std::string_view prefix,
                                engine::Node* page, std::string_view caption, float fontSize);
