/*
 * Shows the rune or shield list held by ForgingMgr, with the current piece and its figures; kind_
 * decides which parts exist. init() makes the widgets of its kind, and UpdatePanelView() empties
 * the view and fills it again from ForgingMgr, so init() has to come first. Rows are found by name
 * through rows_, which holds plain pointers and is rebuilt with the list. Tapping a row only moves
 * the mark; the upgrade requests carry no name.
 */
#include "items/forging/forging_list_panels.h"

#include <fmt/format.h>

#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/forging/forging_mgr.h"

using namespace engine;

namespace {

constexpr int kUpgradeString = 35;
constexpr int kNextLevelString = 1440;
constexpr int kRuneValueString = 1441;
constexpr Color kRowTextColor{232, 215, 98};
constexpr Color kLabelColor{239, 175, 85};
constexpr Color kCountColor{0, 255, 0};
constexpr float kIconScale = 0.5f;

std::string picture(std::string_view name) {
    return uiImage(std::string("layers_ui/forging_layer/").append(name));
}

// Callers treat null as a name without an item.
const ItemDataMgr::ItemInfo* typeNamed(const std::string& name) {
    return ItemDataMgr::Inst()->FindItemDataByName(name);
}

void showIcon(Image& image, const ItemDataMgr::ItemInfo* type) {
    image.setImage(type ? itemIconPath(type->icon) : uiImage("public_ui/p_alpha"));
    image.useImageSize();
}

// The entry at a position counted from 0, or null outside the list.
template <class List>
const typename List::value_type* at(const List& list, int position) {
    return position >= 0 && position < static_cast<int>(list.size()) ? &list[position] : nullptr;
}

}  // namespace

bool ForgingListPanel::init() {
    list_ = layout().get<ListView>("list_view");
    list_->setGap(list_->width() * 0.05f);
    Widget* upgrade = layout().get("btn_upgrate");
    setCaption(*upgrade, tr(kUpgradeString));
    upgrade->onTap([this] { UpgradeCallBack(); });
    Widget* holder = layout().get(kind_ == Kind::Rune ? "rune_bg" : "shield_bg");
    current_ = holder->add<Image>(uiImage("public_ui/p_alpha"));
    current_->setPosition({holder->width() * 0.46f, holder->height() * 0.6f});

    const Size page = layout().size();
    // A rune page has two text lines and no material cells; returning here leaves the pointers in
    // materials_ null, which ClearView() checks.
    if (kind_ == Kind::Rune) {
        float y = page.height * 0.2f;
        for (Text*& label : runeLabels_) {
            label = layout().add<OutLineLabel>("", 24, kLabelColor);
            label->place({page.width / 2, y}, {0, 0.5f});
            // An empty label may report no height; then its font size of 24 keeps the two lines
            // from falling on one another.
            y -= label->height() > 0 ? label->height() : 24;
        }
        return true;
    }
    for (int i = 0; i < static_cast<int>(materials_.size()); ++i) {
        Widget* cell = layout().get(numbered("need_bg_", i));
        materials_[i].icon = cell->add<Image>(uiImage("public_ui/p_alpha"));
        materials_[i].icon->setPosition({cell->width() / 2, cell->height() / 2});
        materials_[i].count = cell->add<OutLineLabel>("", 22, kCountColor);
        materials_[i].count->place({cell->width() * 0.85f, cell->height() * 0.15f}, {1, 0});
        materials_[i].count->setZ(1);
    }
    return true;
}

void ForgingListPanel::ClearView() {
    list_->clearItems();
    // rows_ points into the widgets of the list, so it is emptied together with it, and no mark
    // survives a refresh.
    rows_.clear();
    marked_.clear();
    showIcon(*current_, nullptr);
    for (Material& material : materials_) {
        if (!material.icon) continue;  // a rune tab has none
        showIcon(*material.icon, nullptr);
        material.count->setText("");
    }
}

void ForgingListPanel::UpdatePanelView() {
    ClearView();
    const ForgingMgr* forging = ForgingMgr::Inst();
    if (kind_ == Kind::Rune) {
        // An entry whose name has no item gets no row.
        for (const auto& rune : forging->GetRuneData())
            if (const auto* type = typeNamed(rune.name)) addRow(rune.name, type->icon);
        // Levels count from 1 and positions from 0, so level 3 shows entry 2. At level 0 there is
        // no current piece, and the icon stays as ClearView() left it.
        const int level = forging->GetRuneLevel().first;
        if (level > 0) showCurrent(level - 1);
        showRuneLabels(level);
    } else {
        for (const auto& shield : forging->GetShieldData())
            if (const auto* type = typeNamed(shield.name)) addRow(shield.name, type->icon);
        const int level = forging->GetShieldLevel();
        if (level > 0) {
            showCurrent(level - 1);
            showMaterials(level);
        }
    }
}

void ForgingListPanel::addRow(const std::string& name, int icon) {
    auto* row = list_->pushItem(make<Button>(picture("equip_bg")));
    row->setName(name);
    // The handler holds its own copy of the name, since the entry it came from is replaced by the
    // next reply.
    row->onTap([this, name] { ItemBtnCallBack(name); });
    const Size size = row->size();
    auto* mark = row->add<Image>(picture("equip_select"));
    mark->setPosition({size.width / 2, size.height / 2});
    mark->setVisible(false);
    auto* label = row->add<OutLineLabel>(name, 26, kRowTextColor);
    label->place({size.width * (kind_ == Kind::Rune ? 0.2f : 0.25f), size.height / 2}, {0, 0.5f});
    auto* image = row->add<Image>(itemIconPath(icon));
    image->setScale(kIconScale);
    image->place({size.width * 0.05f, size.height / 2}, {0, 0.5f});
    rows_[name] = {row, mark};
}

// Positions count every entry of the list, also those that have no row.
void ForgingListPanel::showCurrent(int position) {
    const std::string* name = nullptr;
    if (kind_ == Kind::Rune) {
        if (const auto* rune = at(ForgingMgr::Inst()->GetRuneData(), position)) name = &rune->name;
    } else if (const auto* shield = at(ForgingMgr::Inst()->GetShieldData(), position)) {
        name = &shield->name;
    }
    // A position outside the list leaves name null and the icon as it was.
    if (name) showIcon(*current_, typeNamed(*name));
}

void ForgingListPanel::showRuneLabels(int level) {
    const int value = ForgingMgr::Inst()->GetRuneLevel().second;
    // Past the end of the list next is null and the first label is emptied; the value is written
    // in either case.
    const auto* next = at(ForgingMgr::Inst()->GetRuneData(), level + 1);
    runeLabels_[0]->setText(next ? fmt::format("{}{}", tr(kNextLevelString), next->level) : "");
    runeLabels_[1]->setText(fmt::format("{}{}", tr(kRuneValueString), value));
}

// The materials are those of the shield at the current level, entry level - 1. An unknown material
// ends the loop, so its cell and any after it stay as ClearView() left them.
void ForgingListPanel::showMaterials(int level) {
    const auto* shield = at(ForgingMgr::Inst()->GetShieldData(), level - 1);
    if (!shield) return;
    for (size_t i = 0; i < materials_.size(); ++i) {
        const auto* type = typeNamed(shield->materialName[i]);
        if (!type) return;
        showIcon(*materials_[i].icon, type);
        materials_[i].count->setText(fmt::format("x{}", shield->materialCount[i]));
    }
}

void ForgingListPanel::ItemBtnCallBack(const std::string& name) {
    // After a refresh marked_ is empty, and there is no earlier row to unmark.
    if (const auto old = rows_.find(marked_); old != rows_.end()) old->second.mark->setVisible(false);
    const auto row = rows_.find(name);
    if (row == rows_.end()) return;
    row->second.mark->setVisible(true);
    marked_ = name;
}

void ForgingListPanel::UpgradeCallBack() {
    if (kind_ == Kind::Rune)
        ForgingMgr::Inst()->Send_MSG_CS_FORGING_UPGRATE_RUNE();
    else
        ForgingMgr::Inst()->Send_MSG_CS_FORGING_UPGRATE_SHIELD();
}
