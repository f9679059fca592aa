/*
 * Builds the row widgets for jobs, levels and forging rules once, then shows them as a tree by
 * refilling the list view. A tap on a job or level row changes only expanded_ or chosenLevel_ and
 * calls FlushListView(), which works out the visible rows from that state. A tap on a rule row
 * stores its name and key, from which FlushForgingView() fills the four cells and
 * ComposeCallBack() makes the request.
 */
#include "items/forging/forging_equip_panel.h"

#include <fmt/format.h>

#include "common/kit/widget_kit.h"
#include "common/tables/forging_data_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/forging/forging_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstJobString = 600;
constexpr int kLevelString = 3;
constexpr int kEquipmentString = 34;
constexpr int kComposeString = 36;
constexpr Color kRowTextColor{232, 215, 98};
constexpr Color kCountColor{0, 255, 0};
constexpr float kRowGap = 5;
constexpr int kMaterialCells = 3;  // the material is shown in cells 1 to 3

std::string picture(std::string_view name) {
    return uiImage(std::string("layers_ui/forging_layer/").append(name));
}

void showIcon(Image& image, const ItemDataMgr::ItemInfo& type) {
    image.setImage(itemIconPath(type.icon));
    image.useImageSize();
}

}  // namespace

bool ForgingEquipPanel::init() {
    list_ = layout().get<ListView>("list_view");
    list_->setGap(kRowGap);
    const auto* rules = ForgingDataMgr::Inst();
    for (int job = 0; job < kJobs; ++job) {
        addJobRow(job);
        for (const int level : rules->GetLevelsInfoByJob(job)) {
            const int key = keyOf(job, level);
            Row row = makeRow(key, fmt::format("{}{}{}", level, tr(kLevelString), tr(kEquipmentString)),
                              kRowTextColor, 26);
            row.widget->getChild<Text>("caption")->place(
                {row.widget->width() * 0.05f, row.widget->height() / 2}, {0, 0.5f});
            row.widget->onTap([this, key] { LevelBtnCallBack(key); });
            levelRows_[job].push_back(row);
            for (const auto& rule : rules->GetOneJobLevelForgingData(job, level)) {
                Row ruleRow = makeRow(key, rule.productName, kRowTextColor, 26);
                ruleRow.widget->setName(rule.productName);
                // Several rules can share one job and level, hence the multimap. Its iterators
                // stay valid while other entries are inserted, so the tap handler can keep one and
                // read row and name in place.
                const auto entry = ruleRows_.emplace(key, std::pair(rule.productName, ruleRow));
                ruleRow.widget->onTap(
                    [this, entry] { ItemBtnCallBack(entry->second.second, entry->second.first); });
            }
        }
    }
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        Widget* cell = layout().get(numbered("item_icon_", i));
        Cell& shown = cells_[i];
        shown.icon = cell->add<Image>(uiImage("public_ui/p_alpha"));
        shown.icon->setPosition({cell->width() / 2, cell->height() / 2});
        shown.count = cell->add<Text>("", 24, kCountColor);
        shown.count->place({cell->width() * 0.9f, cell->height() * 0.15f}, {1, 0.5f});
        shown.count->setZ(1);
    }
    Widget* compose = layout().get("button_compos");
    setCaption(*compose, tr(kComposeString));
    compose->onTap([this] { ComposeCallBack(); });
    // Both calls come last: the first pushes the rows built above, the second writes through the
    // cell pointers set in the loop.
    FlushListView();
    ClearForgingView();
    return true;
}

void ForgingEquipPanel::addJobRow(int job) {
    auto row = make<Image>(picture("btn_equip_type_1"));
    row->useImageSize();
    auto* button = row->add<Button>(picture("btn_equip_type_0"));
    button->setSize(row->size());
    button->setPosition({row->width() / 2, row->height() / 2});
    button->setTag(job);
    button->onTap([this, job] { JobBtnCallBack(job); });
    auto* caption = button->add<OutLineLabel>(tr(kFirstJobString + job) + tr(kEquipmentString), 28);
    caption->setPosition({row->width() / 2, row->height() / 2});
    jobRows_[job] = row;
}

// Used for level and rule rows alike. The select mark starts hidden and is returned in the Row, so
// it can be switched without a search. The label has a name because init() looks it up again to
// move the level captions to the left.
ForgingEquipPanel::Row ForgingEquipPanel::makeRow(int key, const std::string& caption, Color color,
                                                  float fontSize) {
    auto widget = make<Button>(picture("equip_bg"));
    widget->setTag(key);
    const Vec2 middle{widget->width() / 2, widget->height() / 2};
    auto* mark = widget->add<Image>(picture("equip_select"));
    mark->setPosition(middle);
    mark->setVisible(false);
    auto* label = widget->add<OutLineLabel>(caption, fontSize, color);
    label->setName("caption");
    label->setPosition(middle);
    return {key, widget, mark};
}

void ForgingEquipPanel::JobBtnCallBack(int job) {
    if (job < 0 || job >= kJobs) return;
    expanded_[job] = !expanded_[job];
    // Closing a job forgets its level, so opening it again shows the level rows without any rules.
    if (!expanded_[job]) chosenLevel_[job] = -1;
    FlushListView();
}

// Undoes keyOf(): job 2 and level 40 give the key 2 * 65536 + 40 = 131112, from which the shift
// gets 2 and the mask 40. A second tap on the chosen level sets -1 and so folds its rules away.
void ForgingEquipPanel::LevelBtnCallBack(int key) {
    const int job = key >> 16, level = key & 0xFFFF;
    if (job < 0 || job >= kJobs) return;
    chosenLevel_[job] = chosenLevel_[job] == level ? -1 : level;
    FlushListView();
}

// Rebuilds the visible order from the start: each job, the levels of an open job, and the rules
// below a chosen level. The widgets are reused, since the panel keeps its own references to them.
void ForgingEquipPanel::FlushListView() {
    list_->clearItems();
    for (int job = 0; job < kJobs; ++job) {
        list_->pushItem(jobRows_[job]);
        if (!expanded_[job]) continue;
        for (const Row& row : levelRows_[job]) {
            list_->pushItem(row.widget);
            // A masked level is never negative, so -1 in chosenLevel_ matches no row.
            const bool chosen = (row.key & 0xFFFF) == chosenLevel_[job];
            row.mark->setVisible(chosen);
            if (!chosen) continue;
            const auto [first, last] = ruleRows_.equal_range(row.key);
            for (auto rule = first; rule != last; ++rule) list_->pushItem(rule->second.second.widget);
        }
    }
}

void ForgingEquipPanel::ItemBtnCallBack(const Row& row, const std::string& name) {
    if ((row.key >> 16) >= kJobs || name == chosenName_) return;
    // Name and key are set together, because ComposeCallBack() sends parts of both.
    chosenName_ = name;
    chosenKey_ = row.key;
    SetSelectByName(row.key, name);
    FlushForgingView();
}

// Goes over the rows of all keys, so the mark of the earlier choice is taken off in the same pass.
void ForgingEquipPanel::SetSelectByName(int key, const std::string& name) {
    for (auto& [ruleKey, rule] : ruleRows_)
        rule.second.mark->setVisible(ruleKey == key && rule.first == name);
}

void ForgingEquipPanel::ClearForgingView() {
    for (Cell& cell : cells_) {
        cell.icon->setImage(uiImage("public_ui/p_alpha"));
        cell.count->setVisible(false);
    }
}

// Empties the cells first, so that no early return leaves the pictures of the earlier rule: an
// unknown rule or product shows nothing, an unknown material only the product in cell 0.
void ForgingEquipPanel::FlushForgingView() {
    ClearForgingView();
    const auto* rule = ForgingDataMgr::Inst()->GetForgingInfoByName(chosenName_);
    if (!rule) return;
    const auto* items = ItemDataMgr::Inst();
    const auto* product = items->FindItemDataByID(rule->productTypeId);
    if (!product) return;
    showIcon(*cells_[0].icon, *product);
    const auto* material = items->FindItemDataByID(rule->needEquipTypeId);
    if (!material) return;
    // A rule that needs 9 pieces shows x3 in each of these cells.
    for (int i = 1; i <= kMaterialCells; ++i) {
        showIcon(*cells_[i].icon, *material);
        // Each of the three cells shows a third of what the rule needs.
        cells_[i].count->setText(fmt::format("x{}", rule->needEquipNum / kMaterialCells));
        cells_[i].count->setVisible(true);
    }
}

void ForgingEquipPanel::ComposeCallBack() {
    // Nothing is chosen yet: there is no rule to send.
    if (chosenKey_ < 0 || chosenName_.empty()) return;
    ForgingMgr::Inst()->Send_MSG_CS_FORGING_COMPOSE(chosenKey_ & 0xFFFF, chosenKey_ >> 16, chosenName_);
}
