/*
 * Builds a run's two windows from layouts named by their creator and turns taps into the callbacks
 * given at construction. Neither window closes itself: a tap only calls back, and what follows is
 * up to the callback. The result window's init stores the list and the two texts that UpdateItems
 * writes to, so UpdateItems may be called only after init has returned true.
 */
#include "activity/instances/run_windows.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/cell/reward_strip.h"

using namespace engine;

namespace {

constexpr int kQuestionText = 31105;
constexpr int kWarningText = 31106;
constexpr int kYesText = 31107;
constexpr int kNoText = 31108;
constexpr float kCaptionSize = 26;
constexpr int kFigureText = 20890;
constexpr float kRewardGap = 5;

}  // namespace

bool RunPromptLayer::init() {
    Widget* root = addLayout(*this, style_.layout);
    if (!root) return false;
    auto* yes = root->get("button_yes");
    auto* no = root->get("button_no");
    if (style_.captions) {
        // Only a Button has a title to clear, which would otherwise show together with the
        // caption. Any other kind of widget just gets the caption.
        for (auto* button : {yes, no}) {
            if (auto* titled = dynamic_cast<Button*>(button)) titled->setText("");
        }
        setCaption(*yes, tr(kYesText), kCaptionSize);
        setCaption(*no, tr(kNoText), kCaptionSize);
    }
    root->get<Text>("Text")->setText(tr(kQuestionText));
    root->get<Text>("TextYS")->setText(tr(kWarningText));
    yes->onTap([this] { onYes_(); });
    no->onTap([this] { onClose_(); });
    root->get("close")->onTap([this] { onClose_(); });
    if (style_.swallows) blockTouches();
    return true;
}

bool RunResultLayer::init() {
    Widget* root = addLayout(*this, layout_);
    if (!root) return false;
    list_ = root->get<ListView>("listview");
    second_ = root->get<Text>("t2");
    third_ = root->get<Text>("t3");
    list_->setGap(kRewardGap);
    const std::pair<const char*, int> buttons[] = {{"close", 1}, {"btn1", 1}, {"btn2", 2}, {"btn3", 3}};
    // The choice is captured by value, because the loop's variables are gone by the time of a tap.
    for (const auto& [name, choice] : buttons) root->get(name)->onTap([this, choice] { answer_(choice); });
    return true;
}

void RunResultLayer::UpdateItems(const instances::RunResult& result) {
    appendRewardCells(*list_, result.rewards, tooltips_ ? RewardTooltip::WithMenu : RewardTooltip::None);
    second_->setText(tr(kFigureText, result.second));
    third_->setText(tr(kFigureText, result.third));
}
