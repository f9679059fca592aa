/*
 * Shows the market's categories, one page of offers and a search box, and turns taps into requests
 * to MarketMgr. A tap on a subentry goes through askForType, which empties the list if a request
 * went out; the rows return when UpdatePanelView reads MarketMgr's page. Each offer row carries
 * its position in that page as its tag, so a changed page needs a redraw. init must find both
 * lists and the column positions before anything is drawn.
 */
#include "shop/market/market_main_panel.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/edit_box.h"
#include "items/tooltips/item_info_mgr.h"
#include "shop/market/market_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstColumnString = 2210;
constexpr int kSearchString = 884;
constexpr int kFirstMainString = 2220;
constexpr int kFirstKindString = 2230;
constexpr int kPrevPageString = 2252;
constexpr int kNextPageString = 2253;

constexpr int kEquipKinds = 6;
// Item entries take tags 10 to 12, and with them strings 2240 to 2242 and market types 11 to 13.
constexpr int kFirstItemKind = 10;
constexpr int kItemKinds = 3;
constexpr int kFirstSort = 1;

constexpr float kCategoryFontSize = 28;
constexpr float kRowFontSize = 22;
constexpr int kSearchLength = 12;
// Shares of the panel's size: on a panel of 1000 by 500 the box is 175 by 50.
constexpr Vec2 kSearchShare{0.175f, 0.1f};
constexpr float kSearchX = 0.27f;

std::string marketImage(std::string_view name) {
    return uiImage(std::string("layers_ui/market_layer/").append(name));
}

}  // namespace

bool MarketMainPanel::init() {
    categories_ = layout().get<ListView>("title_view");
    offers_ = layout().get<ListView>("list_view");
    Widget* titles = layout().get("title_bg");
    for (int i = 0; i < std::ssize(columnX_); ++i) {
        auto* title = titles->get<Text>(numbered("title_desc_", i));
        title->setText(tr(kFirstColumnString + i));
        // The headings' positions in the layout decide where UpdatePanelView puts the cells, so
        // moving a heading moves its column.
        columnX_[i] = title->position().x;
    }

    Widget* searchButton = layout().get("btn_return");
    setCaption(*searchButton, tr(kSearchString));
    searchButton->onTap([this] { SearchCallBack(); });
    const Size panel = layout().size();
    search_ = layout().add<EditBox>(Size{panel.width * kSearchShare.x, panel.height * kSearchShare.y},
                                    uiImage("public_ui/p_edit_bg"));
    search_->setName("search_box");
    search_->setMaxLength(kSearchLength);
    search_->place({panel.width * kSearchX, searchButton->position().y}, kLeft);

    // Both marks start without a parent and are held by their Refs, since they move between
    // entries and rows.
    categoryMark_ = make<Image>(marketImage("market_title_select"));
    rowMark_ = make<Image>(marketImage("market_item_select"));
    InitTitleList();
    return true;
}

Ref<Widget> MarketMainPanel::makeEntry(std::string_view image, int stringId, int tag,
                                       std::function<void(int tag)> onTap) {
    auto entry = make<Image>(marketImage(image));
    entry->setTag(tag);
    entry->setTouchable(true);
    auto* caption = entry->add<Text>(tr(stringId), kCategoryFontSize);
    caption->setPosition(entry->size().center());
    entry->onTap([onTap = std::move(onTap), tag] { onTap(tag); });
    return entry;
}

void MarketMainPanel::InitTitleList() {
    for (int i = 0; i < std::ssize(mainEntries_); ++i) {
        mainEntries_[i] = makeEntry("market_title_bg_0", kFirstMainString + i, i,
                                    [this](int tag) { CategoryCallBack(tag); });
        // makeEntry adds nothing but the caption, so the first child is the caption.
        Node& caption = *mainEntries_[i]->children().front();
        auto* mark = mainEntries_[i]->add<Image>(marketImage("market_title_mark"));
        mark->setPosition({mainEntries_[i]->width() - mark->width(), mainEntries_[i]->height() / 2});
        // The caption makes room for the mark.
        caption.setX(caption.position().x - mark->width() / 2);
    }
    for (int i = 0; i < kEquipKinds; ++i) {
        equipEntries_.push_back(makeEntry("market_title_bg_1", kFirstKindString + i, i,
                                          [this](int tag) { CategoryEquipCallBack(tag); }));
    }
    for (int i = kFirstItemKind; i < kFirstItemKind + kItemKinds; ++i) {
        itemEntries_.push_back(makeEntry("market_title_bg_1", kFirstKindString + i, i,
                                         [this](int tag) { CategoryItemCallBack(tag); }));
    }
    UpdateTitleList();
}

void MarketMainPanel::UpdateTitleList() {
    // The entries outlive the list's rows, so that their highlight stays where it was.
    categories_->clearItems();
    categories_->pushItem(mainEntries_[kEquipment]);
    if (openCategory_ == kEquipment)
        for (const auto& entry : equipEntries_) categories_->pushItem(entry);
    categories_->pushItem(mainEntries_[kItems]);
    if (openCategory_ == kItems)
        for (const auto& entry : itemEntries_) categories_->pushItem(entry);
}

void MarketMainPanel::CategoryCallBack(int category) {
    // A tap on the open category folds it, and a tap on the other one swaps them, so at most one
    // is unfolded.
    openCategory_ = openCategory_ == category ? kNone : category;
    UpdateTitleList();
}

// The market type is one more than the entry's tag.
void MarketMainPanel::CategoryEquipCallBack(int tag) {
    // Tags 0 to 5 give types 1 to 6, which stay below kFirstPlainType and so are sorted by
    // requirement.
    askForType(tag + 1, *equipEntries_.at(tag));
}

void MarketMainPanel::CategoryItemCallBack(int tag) {
    // Tag 11 is market type 12 and sits at index 1, because these tags start at kFirstItemKind.
    askForType(tag + 1, *itemEntries_.at(tag - kFirstItemKind));
}

void MarketMainPanel::OnItemPagePrev() {
    MarketMgr::Inst()->RequestCurTypePrevPage();
}

void MarketMainPanel::OnItemPageNext() {
    MarketMgr::Inst()->RequestCurTypeNextPage();
}

void MarketMainPanel::askForType(int type, Widget& entry) {
    constexpr int kMarkZ = -1;
    // One mark serves all the subentries, so it leaves its old one before it joins the new one.
    categoryMark_->removeFromParent();
    entry.addChild(categoryMark_, kMarkZ);
    categoryMark_->setPosition(entry.size().center());
    // The page that is shown stays when it is not asked for again.
    if (!MarketMgr::Inst()->RequestMarketData(type, 0, kFirstSort)) return;
    offers_->clearItems();
    rows_.clear();
}

void MarketMainPanel::SearchCallBack() {
    const std::string& text = search_->text();
    // The added one stands for the terminating zero that RequestSearch counts; an empty box gives
    // 1, which it answers with a hint.
    MarketMgr::Inst()->RequestSearch(text, static_cast<int>(text.size()) + 1);
}

Widget& MarketMainPanel::addRow(std::function<void(Widget& sender)> onTap) {
    auto row = make<Image>(marketImage("market_item_bg"));
    row->setTouchable(true);
    row->onTap(std::move(onTap));
    return *offers_->pushItem(row);
}

void MarketMainPanel::addPageRow(int stringId, std::function<void()> onTap) {
    Widget& row = addRow([onTap = std::move(onTap)](Widget&) { onTap(); });
    auto* caption = row.add<Text>(tr(stringId), kRowFontSize);
    caption->setPosition(row.size().center());
}

void MarketMainPanel::UpdatePanelView() {
    auto* market = MarketMgr::Inst();
    // The mark is taken off before the rows go, so that it is not left on a row of the old page.
    rowMark_->removeFromParent();
    offers_->clearItems();
    rows_.clear();
    const auto& offers = market->pageOffers();
    // Page 0 has nothing before it, and an empty page gets no paging row.
    if (market->currentPage() > 0 && !offers.empty())
        addPageRow(kPrevPageString, [this] { OnItemPagePrev(); });
    for (int position = 0; position < std::ssize(offers); ++position) {
        const market::Offer& offer = offers[position];
        // The tag is read when the row is tapped, so it may be set after addRow returns.
        Widget* row = &addRow([this](Widget& sender) { SaleItemCallBack(sender.tag(), sender); });
        row->setTag(position);
        // The high 16 bits, signed: 2621445 is 40 * 65536 + 5 and shows 40. For types below 7 the
        // page is sorted by this same half first.
        const int high = static_cast<int16_t>(static_cast<uint32_t>(offer.type->requirement) >> 16);
        const std::array<std::string, 5> cells{offer.type->name, std::to_string(offer.item.reinforceLevel),
                                               std::to_string(high), std::to_string(offer.count),
                                               std::to_string(offer.price)};
        for (int column = 0; column < std::ssize(cells); ++column) {
            auto* text = row->add<Text>(cells[column], kRowFontSize);
            text->setPosition({columnX_[column], row->height() / 2});
        }
        rows_.push_back({offer.item.itemId, offer.item.typeId, row});
    }
    // Pages count from 0: with 3 pages, page 1 gets this row (2 < 3) and page 2 does not.
    if (market->currentPage() + 1 < market->pageCount() && !offers.empty())
        addPageRow(kNextPageString, [this] { OnItemPageNext(); });
}

void MarketMainPanel::SaleItemCallBack(int position, Widget& row) {
    const auto& offers = MarketMgr::Inst()->pageOffers();
    // ClearMarketData can empty the page without a redraw, so a row's position may lie past its
    // end.
    if (position < 0 || position >= std::ssize(offers)) return;
    const market::Offer& offer = offers[position];
    ItemInfoMgr::Inst()->CreateInfoLayer(offer.item.typeId, ItemViewSource::MarketList, offer.item.itemId,
                                         true);
    rowMark_->removeFromParent();
    row.addChild(rowMark_, 1);
    rowMark_->setPosition(row.size().center());
}
