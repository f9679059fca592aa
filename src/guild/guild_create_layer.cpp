/*
 * Draws the form for founding a guild, colours its requirements by the player's level and ingots,
 * and sends the typed name with the auto-accept choice. init wires the widgets and then calls
 * UpdateGuildCreateLayer, which adds the requirement labels on its first call and only refreshes
 * them afterwards. A request locks the button, and a timer frees it two seconds later.
 */
#include "guild/guild_create_layer.h"

#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/name_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kDescriptionBase = 885;
constexpr int kCreateString = 882;
constexpr int kSensitiveString = 752;
constexpr int kPlaceholderString = 8;
constexpr int kLevelString = 3;
constexpr int kIngotsString = 9;
constexpr Color kPlaceholderColor{223, 223, 223};
constexpr Color kUnmetColor{255, 0, 0};
constexpr Color kMetColor{0, 255, 0};
constexpr float kLabelFontSize = 26;
constexpr int kDimmed = 120;
constexpr float kResendDelay = 2.0f;

// "/", "*" and line breaks separate the fields of the messages that name a guild, and "!" ends a frame.
bool isUsableName(std::string_view name) {
    // A name such as "Red*Fox" is refused, because a reader splitting at "*" would take it for two
    // fields.
    return name.find_first_of("/*!\r\n") == std::string_view::npos && !NameMgr::Inst()->IsHaveSensitive(name);
}

void enable(Widget& button, bool enabled) {
    button.setEnabled(enabled);
    // An opacity of 120 out of 255 is a little under half, so a locked button also looks locked.
    button.setOpacity(enabled ? 255 : kDimmed);
}

}  // namespace

bool GuildCreateLayer::init() {
    root_ = addCenteredLayout("guild_create_layer");
    if (!root_) return true;
    root_->get("btn_return")->onTap([] { CloseButtonCallBack(); });
    for (int i = 0; i < 5; ++i) root_->get<Text>(numbered("desc_", i))->setText(tr(kDescriptionBase + i));
    createButton_ = root_->get("btn_create");
    createButton_->onTap([this] { CreateCallBack(); });
    setCaption(*createButton_, tr(kCreateString));
    root_->get<CheckBox>("check_auto_accept")->onChange([this](bool checked) { AutoJoinCallBack(checked); });
    // Needs root_ and createButton_, and measures the captions, so it comes after they are set.
    UpdateGuildCreateLayer();
    return true;
}

void GuildCreateLayer::UpdateGuildCreateLayer() {
    const GuildMgr& guild = *GuildMgr::Inst();
    const PlayerSample& player = *PlayerPropertyMgr::Inst()->GetSample();
    // An unset nameBox_ marks the first call. The labels are added as children of the captions, so
    // running this block again would stack new ones over the old.
    if (!nameBox_) {
        nameBox_ = root_->get<EditBox>("name_box");
        nameBox_->setPlaceholder(tr(kPlaceholderString));
        nameBox_->setPlaceholderColor(kPlaceholderColor);
        const auto besides = [this](int description) {
            auto* text = root_->get<Text>(numbered("desc_", description));
            auto* label = text->add<Text>("", kLabelFontSize);
            // Set 8 units past the caption's right edge at half its height: a caption 100 wide and
            // 30 high puts it at (108, 15). The width is read once, so the caption must already
            // have its text.
            label->place({text->width() + 8, text->height() / 2}, kLeft);
            return label;
        };
        levelLabel_ = besides(0);
        moneyLabel_ = besides(1);
    }
    levelLabel_->setText(base::format("%d %s", guild.creationLevel(), tr(kLevelString)));
    moneyLabel_->setText(base::format("%d %s", static_cast<int>(guild.creationMoney()), tr(kIngotsString)));
    // Having exactly the required level is enough.
    const bool levelMet = player.level >= guild.creationLevel();
    // Only ingots colour the label, though the request also takes bind gold.
    const bool moneyMet = static_cast<uint32_t>(player.ingots) >= guild.creationMoney();
    levelLabel_->setColor(levelMet ? kMetColor : kUnmetColor);
    moneyLabel_->setColor(moneyMet ? kMetColor : kUnmetColor);
    enable(*createButton_, levelMet && moneyMet);
}

void GuildCreateLayer::CreateCallBack() {
    const std::string& name = nameBox_->text();
    // Tested before anything is sent or locked, so after a refusal the player can correct the name
    // and try again at once.
    if (!isUsableName(name)) return showHint(tr(kSensitiveString));
    // The name travels with its ending zero byte.
    GuildMgr::Inst()->Send_MSG_CS_GUILD_CREATE_REQUEST(std::string_view(name.c_str(), name.size() + 1),
                                                       autoAccept_);
    enable(*createButton_, false);
    // The button comes back by time alone, with or without a reply from the server, so a lost
    // reply cannot leave it locked.
    scheduleOnce("enable_create", kResendDelay, [this] { UpdateCreateBtn(); });
}

void GuildCreateLayer::UpdateCreateBtn() {
    enable(*createButton_, true);
}

void GuildCreateLayer::AutoJoinCallBack(bool checked) {
    // Only remembered here; the choice travels with the next creation request.
    autoAccept_ = checked;
}

void GuildCreateLayer::CloseButtonCallBack() {
    GuildMgr::Inst()->ClearGuildListData();
    GuildMgr::Inst()->CloseGuildCreateLayer(true);
}
