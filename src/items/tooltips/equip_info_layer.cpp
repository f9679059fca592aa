/*
 * Shows the tooltip of one piece of equipment: name, kind, job, properties, score, stars and the
 * buttons that suit where it is. init() makes the fixed widgets, and UpdateLayer() then fills
 * them. What the type alone decides comes from type_; level, lock, worn mark and bonuses depend on
 * a record and are added by showRecord(). showProperties() leaves the height of its rows in
 * rowTops_, by which ExValue() sets the green bonuses beside them, so the properties have to be
 * shown before the record.
 */
#include "items/tooltips/equip_info_layer.h"

#include <fmt/format.h>

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/windows/ui_node.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/tooltips/equip_properties.h"
#include "social/menu/func_btn_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstJobString = 600;
constexpr int kTakeOnString = 1607;
constexpr int kTakeOffString = 1608;
constexpr int kFirstKindString = 2000;
constexpr int kReinforceString = 31203;
constexpr int kRefineString = 31204;
constexpr int kEvolveString = 31207;
constexpr float kSmallCaption = 20;
constexpr float kLargeCaption = 26;

constexpr int kRefiningTab = 2;
constexpr int kEvolutionTab = 3;

// These are named by their kind code, and all others by their type index.
constexpr int kFirstNobleMode = 55;
constexpr int kLastNobleMode = 63;
constexpr int kIndexNamedByMode = 40;
constexpr int kGrowingMode = 46;
constexpr int kReinforcesDefenceToo = 2;

constexpr int kStarSlots = 12;
constexpr float kStarPitch = 25.6f;
constexpr float kStarScale = 0.7f;
constexpr int kStarZ = 10;
constexpr float kScoreScale = 0.75f;
constexpr float kScoreIndent = 50;
constexpr Size kScoreGlyph{34, 42};
// Beside the viewer's doll.
constexpr float kOtherPlayerX = 637;

constexpr float kRowFontSize = 20;
constexpr Color kRowColor{225, 201, 136};
constexpr Color kBonusColor{0, 255, 0};
constexpr Color kWrongJobColor{255, 56, 56};
constexpr Color kBetterColor{150, 255, 0};
constexpr Color kWorseColor{255, 0, 0};

std::string tooltipImage(std::string_view name) {
    return uiImage(std::string("layers_ui/info_layer_ui/").append(name));
}

int playerJob() {
    return PlayerPropertyMgr::Inst()->GetSample()->job;
}

// They are cached windows, which would stay open below the next one.
void closeItemWindows() {
    UINode::Inst()->CloseCacheLayer(UILayerType::Bag);
    UINode::Inst()->CloseCacheLayer(UILayerType::Character);
}

}  // namespace

EquipInfoLayer::EquipInfoLayer(const Subject& subject, std::function<void()> close,
                               std::string_view layoutName)
    : TooltipLayer(subject, equipTooltipSource(subject.source), std::move(close)), layoutName_(layoutName) {}

bool EquipInfoLayer::init() {
    if (!build(layoutName_)) return false;
    if (subject_.withMenu && subject_.source == ItemViewSource::OtherPlayer) setX(kOtherPlayerX);
    wornMark_ = root_->get("is_binded");
    wornMark_->setVisible(false);
    properties_ = root_->get<ScrollView>("desc_view");
    bindButtons();
    showButtons();
    addStarSlots();
    addScore();
    // Comes last, since it writes to the worn mark, the wear button, the score and the star slots
    // prepared above.
    UpdateLayer();
    return true;
}

void EquipInfoLayer::bindButtons() {
    const auto reinforce = [] {
        closeItemWindows();
        FuncBtnMgr::Inst()->FuncBtnCallBack(FuncBtnMgr::kReinforce);
    };
    bindButton("Button_24", kReinforceString, kSmallCaption, reinforce);
    bindButton("storing2", kReinforceString, kLargeCaption, reinforce);
    wearButton_ = bindButton("Button_24_0", kTakeOnString, kSmallCaption, [this] {
        // The worn mark doubles as the button's state: showRecord() sets mark and caption from the
        // same flag, so reading the mark at the tap agrees with what the button says.
        FuncBtnMgr::Inst()->FuncBtnCallBack(wornMark_->isVisible() ? FuncBtnMgr::kTakeOff
                                                                   : FuncBtnMgr::kWear);
    });
    bindButton("duanzao", kRefineString, kLargeCaption, [itemId = subject_.itemId] {
        closeItemWindows();
        ReinforceMgr::Inst()->CreateReinforceLayer(kRefiningTab);
        // The piece is selected after the window has been opened on its tab. Its id was copied
        // when the button was bound.
        ReinforceMgr::Inst()->SelectOneShenLuEquip(itemId);
    });
    bindButton("btn_jinjie", kEvolveString, kSmallCaption, [itemId = subject_.itemId] {
        closeItemWindows();
        ReinforceMgr::Inst()->CreateReinforceLayer(kEvolutionTab);
        ReinforceMgr::Inst()->SelectOneEvolutionEquip(itemId);
    });
}

void EquipInfoLayer::showButtons() {
    // A refinable piece that is worn gets the refining button in place of wear and reinforce; an
    // artifact at hand gets the evolving button in place of reinforce.
    const bool refines = type_ && isRefinable(*type_) && subject_.source == ItemViewSource::Worn;
    const bool evolves = type_ && isArtifact(*type_);
    wearButton_->setVisible(isAtHand() && !refines);
    root_->get("Button_24")->setVisible(isAtHand() && !refines && !evolves);
    root_->get("duanzao")->setVisible(refines);
    root_->get("btn_jinjie")->setVisible(isAtHand() && evolves);
}

void EquipInfoLayer::addStarSlots() {
    Widget* first = root_->get("first_star");
    // The template is hidden, and SetExStar() later shows as many of its copies as the type has
    // slots.
    first->setVisible(false);
    for (int i = 0; i < kStarSlots; ++i) {
        Widget* slot = starSlots_.emplace_back(root_->addChild(first->clone()));
        slot->setName("star_slot");
        slot->setX(first->position().x + static_cast<float>(i) * kStarPitch + 1);
        slot->setScale(kStarScale);
    }
}

void EquipInfoLayer::addScore() {
    score_ = root_->add<Digits>("100", tooltipImage("number"), kScoreGlyph);
    score_->setName("score");
    score_->setScale(kScoreScale);
    score_->place(root_->get("Image_21")->position() + Vec2{kScoreIndent, 0}, kLeft);
}

void EquipInfoLayer::UpdateLayer() {
    // The helpers below use type_ unchecked, so nothing is filled in without a type.
    if (!type_) return;
    showNameAndLevel("equipName");
    showKindAndJob();
    showProperties();
    if (subject_.itemId != kNoRecord && subject_.source != ItemViewSource::Empty) {
        showRecord();
    } else {
        // A piece of no record, such as a reward, scores as its type does unreinforced, and not the
        // number's first text, which would be the same for every piece.
        score_->setText(std::to_string(ItemDataMgr::Inst()->GetCalAttackValue(subject_.typeId, 0)));
    }
}

void EquipInfoLayer::showKindAndJob() {
    // Kind codes 55 to 63, and type index 40, are named by the code: code 57 reads string 2057,
    // whereas type index 12 with code 10 reads 2012.
    const bool namedByMode = type_->typeIndex == kIndexNamedByMode ||
                             (type_->stdMode >= kFirstNobleMode && type_->stdMode <= kLastNobleMode);
    root_->get<Text>("type1")->setText(
        tr(kFirstKindString + (namedByMode ? type_->stdMode : type_->typeIndex)));

    auto* job = root_->get<Text>("job");
    job->setText(tr(kFirstJobString + type_->requiredJob()));
    if (shownJob() != playerJob()) job->setColor(kWrongJobColor);
}

// A piece for any job is treated as one for the player's, so its job is not coloured as wrong. The
// property rows and the attack bonus both go by this job, which keeps the bonus beside the right
// row.
int EquipInfoLayer::shownJob() const {
    return type_->requiredJob() == ItemDataMgr::kAnyJob ? playerJob() : type_->requiredJob();
}

void EquipInfoLayer::showProperties() {
    const auto rows = equipProperties(*type_, shownJob());
    const Size view = properties_->size();
    // A throwaway text measures how high one row is at this font size.
    const float rowHeight = make<Text>("Test", kRowFontSize)->height();
    properties_->setInnerSize({view.width, rowHeight * static_cast<float>(rows.size())});

    // Y starts at the bottom of the inner area, so a longer list moves its top up by the
    // difference. With a view 200 high and an inner height of 360, growth is 160 and the first row
    // starts at 160 + 20 + 160 = 340.
    const float growth = properties_->innerSize().height - view.height;
    float top = view.height * 0.8f + 20 + growth;
    for (const EquipProperty& property : rows) {
        auto* name = properties_->add<Text>(property.name(), kRowFontSize, kRowColor);
        name->place({view.width * 0.05f, top}, kTopLeft);
        auto* value = properties_->add<Text>(property.value, kRowFontSize, kRowColor);
        value->place(name->position() + Vec2{name->width(), 0}, kTopLeft);
        rowTops_[property.row] = top;
        top -= rowHeight;
    }
}

void EquipInfoLayer::showRecord() {
    const RecordHome home = lookup_.home;
    const ItemRecord* item = subjectRecord();
    // When the home is known but the record is not found, the rows of the type stay as they are.
    // With no home at all, the piece goes on to be shown at level 0.
    if (!item && home != RecordHome::None) return;

    const bool foreign = home == RecordHome::OtherPlayer || home == RecordHome::ChatLink;
    const bool worn = home == RecordHome::Worn || home == RecordHome::OtherPlayer;
    int level = 0;
    // A piece of the growing kind shows its special level, except when it belongs to another
    // player or a chat link; then the reinforce level counts, as for other kinds.
    if (item) level = type_->stdMode == kGrowingMode && !foreign ? item->specialLevel : item->reinforceLevel;

    showComparison(level);
    cell_->setGoodsLock(item && item->bound);
    cell_->setReinforce(level);
    wornMark_->setVisible(worn);
    setCaption(*wearButton_, tr(worn ? kTakeOffString : kTakeOnString), kSmallCaption);
    if (level > 0) showBonuses(level);
    SetExStar(level, type_->starSlots);
}

void EquipInfoLayer::showComparison(int level) {
    // The sign of the gain picks the arrow and the colour, and the number shows its size alone:
    // -35 gives a red 35 with the arrow down, while 0 counts as a gain. Both are hidden for a
    // piece the player already wears.
    const int gain = playerItemController::Inst()->gainByWearing(subject_.typeId, level);
    score_->setText(std::to_string(ItemDataMgr::Inst()->GetCalAttackValue(subject_.typeId, level)));

    auto* arrow = root_->get<Image>("Image_22");
    arrow->setImage(tooltipImage(gain < 0 ? "arrow_down" : "arrow_up"));
    arrow->setVisible(!IsSelfEquip());
    auto* difference = root_->get<Text>("Label_23");
    difference->setText(std::to_string(std::abs(gain)));
    difference->setColor(gain < 0 ? kWorseColor : kBetterColor);
    difference->setVisible(!IsSelfEquip());
}

bool EquipInfoLayer::IsSelfEquip() const {
    return playerItemController::Inst()->wornItems().contains(subject_.itemId);
}

void EquipInfoLayer::showBonuses(int level) {
    const auto* data = ReinforceMgr::Inst()->GetOneUpDataByLevel(level, type_->reinforceKind);
    if (!data) return;
    // The six bonuses are low and high pairs for attack, defence and magic defence. Only data of
    // kind 2 goes on past the attack.
    ExValue(EquipProperty::kAttack + shownJob(), data->bonus[0], data->bonus[1]);
    if (data->kind != kReinforcesDefenceToo) return;
    ExValue(EquipProperty::kDefence, data->bonus[2], data->bonus[3]);
    ExValue(EquipProperty::kMagicDefence, data->bonus[4], data->bonus[5]);
}

void EquipInfoLayer::ExValue(int row, int low, int high) {
    const float* top = findOrNull(rowTops_, row);
    // A row that showProperties() did not list has no height recorded, and so gets no bonus.
    if (!top) return;
    auto* bonus =
        properties_->add<Text>(fmt::format("        +({}-{})", low, high), kRowFontSize, kBonusColor);
    bonus->place({properties_->width() * 0.55f, *top}, kTopLeft);
}

void EquipInfoLayer::SetExStar(int level, int slots) {
    // Capped at the twelve widgets that addStarSlots() made. Level 3 with five slots shows five
    // and puts stars in the first three; a level above the number of slots fills them all.
    for (int i = 0; i < std::min(slots, kStarSlots); ++i) {
        starSlots_[i]->setVisible(true);
        if (i >= level) continue;
        auto* star = addChild(make<Image>(uiImage("public_ui/p_star")), kStarZ);
        star->setName("star");
        star->setPosition(starSlots_[i]->position());
        star->setScale(kStarScale);
    }
}
