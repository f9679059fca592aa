/*
 * Receives chat messages, keeps them in bounded histories by channel and by private partner, and
 * sends what the player says. The routes set up in the constructor turn messages into lines, and
 * the two store() overloads keep a line and show it in the chat window, if there is one, and on
 * the main screen. Say() runs the other way: refusalOf(), the network, the cool-down and, for a
 * private line, store(). The current channel, state_, decides where a spoken line goes, which
 * cool-down applies and what counts as unread.
 */
#include "social/chat/chat_mgr.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/tables/name_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/multi_line_color_text.h"
#include "engine/action/actions.h"
#include "engine/time/clock.h"
#include "guild/guild_mgr.h"
#include "hud/main/main_item_mgr.h"
#include "items/tooltips/item_info_mgr.h"
#include "net/codec.h"
#include "net/net_message.h"
#include "social/chat/chat_layer.h"
#include "social/chat/chat_markup.h"
#include "social/chat/chat_protocol.h"
#include "social/team/team_mgr.h"
#include "world/auto/auto_operation.h"
#include "world/controllers/actor_picker.h"
#include "world/player/player_property_mgr.h"

using namespace chat;

namespace {

// This limit holds for each channel and for each private conversation separately.
constexpr size_t kKeptLines = 30;
constexpr size_t kKeptConversations = 20;
constexpr size_t kKeptInputs = 6;

constexpr int kWorldChatLevel = 30;
constexpr int kWorldCoolDownSeconds = 15;
constexpr float kOtherCoolDownSeconds = 3;
constexpr std::string_view kWorldTimer = "worldChatListener";
constexpr std::string_view kOtherTimer = "otherChatListener";

constexpr int kWindowZ = 1;
constexpr float kSlideSeconds = 0.3f;

constexpr int kSensitiveText = 37;
constexpr int kNoTeamText = 3113;
constexpr int kNoGuildText = 3114;
constexpr int kLevelTooLowText = 3115;
constexpr int kWorldCoolDownText = 3116;
constexpr int kTooFastText = 3117;
constexpr int kEmptyLineText = 3118;
constexpr int kItemGoneText = 3119;
constexpr int kNoPartnerText = 3120;
constexpr int kSilencedText = 3130;

Time GetCurrentSystemTime() {
    const std::tm now = engine::clock::localTime();
    return {now.tm_hour, now.tm_min, now.tm_sec};
}

const std::string& ownName() {
    return PlayerPropertyMgr::Inst()->playerName();
}

// The attack mode is changed by a line of chat, which is no speech.
bool isCommand(int channel, std::string_view text) {
    return (channel == kSystem || channel == kMap) && text.starts_with("@AttackMode");
}

template <class Line>
void keep(std::deque<Line>& lines, const Line& line) {
    // Dropping the oldest before adding keeps the queue at kKeptLines or fewer.
    if (lines.size() >= kKeptLines) lines.pop_front();
    lines.push_back(line);
}

}  // namespace

ChatMgr* ChatMgr::Inst() {
    return base::singleton<ChatMgr>();
}

ChatMgr::ChatMgr() {
    const auto lineOn = [this](int channel) { return std::bind_front(&ChatMgr::AddOneInfo, this, channel); };
    addTextRoute(kMapLineMessage, lineOn(kMap));
    addRoute({kPrivateLineMessage, &ChatMgr::handlePrivateLine});
    addTextRoute(kWorldLineMessage, lineOn(kWorld));
    addTextRoute(kTeamLineMessage, lineOn(kTeam));
    addTextRoute(kGuildLineMessage, lineOn(kGuild));
    addTextRoute(kSystemLineMessage, lineOn(kSystem));
    // The banner gets the notice as received; the copy in the system channel loses its colour
    // flags.
    addTextRoute(kNoticeMessage, [this](std::string_view text) {
        AddOneNotice(text);
        AddOneInfo(kSystem, MultiLineColorText::RemoveColorFlag(text));
    });
    addRoute({kLinkReply, &ChatMgr::handleLinkReply});
    addTextRoute(kHintMessage, showHint);
    addRoute({kSendResultMessage, &ChatMgr::handleSendResult});
    addRoute({kTrumpetMessage, &ChatMgr::handleTrumpet});
    addRoute({kSilencedMessage, [](const netMessage&) {
                  showHint(tr(kSilencedText));
                  return kConsumed;
              }});
}

// --- Messages. None is awaited behind the busy indicator, so a bad one is passed on and not called kBadBody.

int ChatMgr::handleMessage(const netMessage& message) {
    base::logDebug(base::format("Chat Channel:%d", message.id()));
    return NetMgr::handleMessage(message);
}

// Gives the plain text messages one shared length limit. An empty body is accepted and reaches
// `take` as an empty text.
void ChatMgr::addTextRoute(int id, std::function<void(std::string_view)> take) {
    addRoute({id, [take = std::move(take)](const netMessage& message) {
                  const auto text =
                      message.boundedText(kMaxLineBytes, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
                  if (!text) return kNotMine;
                  take(*text);
                  return kConsumed;
              }});
}

int ChatMgr::handlePrivateLine(const netMessage& message) {
    const auto text = message.boundedText(kMaxLineBytes, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kNotMine;
    base::logDebug(base::format("private chat:%s", *text));
    const auto whisper = parseWhisper(*text);
    if (!whisper) return kNotMine;
    AddOnePrivateInfo(std::string(whisper->sender), whisper->text, whisper->tag, false);
    return kConsumed;
}

// A loudspeaker goes two ways: into the queue for the banner, and as a line into the world
// channel. It has to be queued before the broadcast is started, so that the start can find it.
int ChatMgr::handleTrumpet(const netMessage& message) {
    const auto text =
        message.boundedText(kMaxLongBodyBytes, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kNotMine;
    const TrumpetItem item = parseTrumpet(*text);
    AddOneTrumpet(item);
    StartBroadcastMessage();
    AddOneTrumpetMessage(item);
    return kConsumed;
}

// The server names the undelivered line by its HHMMSS mark alone; a line sent at 09:05:07 comes
// back as 90507. It is looked for among the sent lines still kept, so one already pushed out of
// its conversation finds no match and the message is passed on.
int ChatMgr::handleSendResult(const netMessage& message) {
    if (message.recog() != kUndelivered) return kNotMine;
    const int mark = message.param1();
    const auto isMeant = [mark](const privateInfo& line) { return line.isSent && line.time.mark() == mark; };
    for (const pName& conversation : conversations_) {
        if (std::ranges::none_of(conversation.lines, isMeant)) continue;
        const failInfo line{mark, conversation.name};
        // A line reported again is marked once.
        if (std::ranges::find(undelivered_, line) == undelivered_.end()) undelivered_.push_back(line);
        if (undelivered_.size() > kMostWaiting) undelivered_.erase(undelivered_.begin());
        if (window_) window_->LoadHintInfo(mark, conversation.name);
        return kConsumed;
    }
    return kNotMine;
}

int ChatMgr::handleLinkReply(const netMessage& message) {
    switch (message.recog()) {
        case kPositionLink:
            // The cell comes from the last transfer request, not from this reply.
            chatTransform(transferX_, transferY_);
            return kConsumed;
        case kItemGone:
            showHint(tr(kItemGoneText));
            return kConsumed;
        case kItemLink:
            break;
        default:
            return kNotMine;
    }
    // Read to the end of the body, unlike the chat texts, because a zero byte in an item record
    // must not cut it short.
    const auto body = message.boundedText(kMaxLongBodyBytes, base::TextEnd::BodyEnd);
    if (!body) return kNotMine;
    // Bytes beyond the record's size are ignored. The record is stored before the item window is
    // created, so linkRecord() already gives the new item by then.
    seeItemRecord_ = parseItemRecord(body->substr(0, ItemRecord::kWireSize));
    ItemInfoMgr::Inst()->CreateEquipInfoLayer(seeItemRecord_->typeId, ItemViewSource::ChatLink,
                                              seeItemRecord_->itemId, true);
    return kConsumed;
}

// --- Speaking

void ChatMgr::SetState(int channel) {
    // The number is used as an index into unread_ below, so one outside the channels is ignored.
    if (!isChannel(channel)) return;
    state_ = channel;
    unread_[channel] = 0;
    if (window_) window_->SetChatChannel(channel);
}

// The order matters: the text is judged before anything changes, so a refused line keeps its
// pending link and starts no cool-down. On success the caller still has to call judgeCanSay().
int ChatMgr::Say(std::string_view text) {
    if (const auto refusal = refusalOf(text)) {
        showHint(*refusal);
        return 0;
    }
    std::string line(text);
    // The id follows the typed text as a tag of its own: with item 42 pending, "look
    // <2|1|Sword|7>" is sent with "<2|2|42>" at its end. A command leaves the pending id for the
    // next spoken line.
    if (pendingItemLink_ && !isCommand(state_, text)) {
        line += itemIdTag(*pendingItemLink_);
        pendingItemLink_.reset();
    }
    // One reading of the clock, so that the mark sent and the mark kept cannot differ.
    const Time now = GetCurrentSystemTime();
    SendMsg({.id = kSayRequest, .body = Encode6BitBuf(channelPrefix(state_, privateTarget_, now) + line)});
    startCoolDown();
    // A private line is stored at once, with the mark just sent, so that handleSendResult() can
    // find it later. The empty tag clears the one left by the partner's last line. Lines of other
    // channels are not stored here.
    if (state_ == kPrivate)
        store({.isSent = true, .partnerName = privateTarget_, .text = line, .time = now}, "");
    // The history keeps what was typed, without the id tag.
    SaveChat(text);
    return 1;
}

// Gives the hint for the first rule that is broken, or nothing when the line may go out. An empty
// text and a missing connection share one hint.
std::optional<std::string> ChatMgr::refusalOf(std::string_view text) const {
    if (text.empty() || !connection()) return tr(kEmptyLineText);
    if (NameMgr::Inst()->IsHaveSensitive(text)) return tr(kSensitiveText);
    if (state_ == kWorld) {
        if (PlayerPropertyMgr::Inst()->GetSample()->level < kWorldChatLevel) return tr(kLevelTooLowText);
        // The world channel leaves before the check of otherCanSay_, so the two cool-downs do not
        // block each other.
        if (!worldCanSay_) return tr(kWorldCoolDownText, worldChatCD_);
        return std::nullopt;
    }
    if (state_ == kGuild && GuildMgr::Inst()->guildInfo().position == 0) return tr(kNoGuildText);
    if (state_ == kTeam && TeamMgr::Inst()->role() == TeamRole::None) return tr(kNoTeamText);
    if (state_ == kPrivate && privateTarget_.empty()) return tr(kNoPartnerText);
    // A command may be sent while the short cool-down is running.
    if (!otherCanSay_ && !isCommand(state_, text)) return tr(kTooFastText);
    return std::nullopt;
}

// Starts the timer that will allow speech again, but does not forbid it; that is the part of
// judgeCanSay(). Without that call the timer runs out with no effect on what may be said.
void ChatMgr::startCoolDown() {
    if (state_ != kWorld) {
        timers_.schedule(kOtherTimer, kOtherCoolDownSeconds, [this](float) { setOtherCanSay(true); });
        return;
    }
    countWorldCoolDown(kWorldCoolDownSeconds, {});
}

// With no cool-down running, this changes the number and starts no count.
void ChatMgr::setWorldChatCD(int seconds) {
    worldChatCD_ = seconds;
    // A running cool-down goes on from the seconds set, on its beat.
    if (timers_.isScheduled(kWorldTimer)) countWorldCoolDown(seconds, {.keepBeat = true, .callNow = false});
}

// Each beat writes the seconds left into worldChatCD_, where refusalOf() reads them for its hint;
// the end of the count opens the channel again.
void ChatMgr::countWorldCoolDown(int seconds, CountDownOptions options) {
    startCountDown(
        timers_, kWorldTimer, seconds, [this](int secondsLeft) { worldChatCD_ = secondsLeft; },
        [this] {
            worldChatCD_ = 0;
            setWorldCanSay(true);
        },
        options);
}

// Call it after Say() has returned 1 and before the channel changes. Otherwise it may shut a flag
// for which no timer was started, and nothing here would open it again.
void ChatMgr::judgeCanSay() {
    state_ == kWorld ? setWorldCanSay(false) : setOtherCanSay(false);
}

void ChatMgr::setOtherCanSay(bool can) {
    // Allowing speech early also stops the timer, which could otherwise cut a later cool-down
    // short. Forbidding it must leave the timer running, since Say() has started it just before
    // judgeCanSay() comes here.
    if (can) timers_.unschedule(kOtherTimer);
    otherCanSay_ = can;
}

void ChatMgr::SaveChat(std::string_view text) {
    // The newest goes to the front, so a seventh input pushes out the oldest at the back. Repeated
    // inputs are kept.
    inputHistory_.emplace_front(text);
    if (inputHistory_.size() > kKeptInputs) inputHistory_.pop_back();
}

// --- Lines

void ChatMgr::AddOneInfo(int channel, std::string_view text) {
    // Without this check lines_ would gain a queue for whatever number was passed in.
    if (!isChannel(channel)) return;
    // The speaker stands inside the text, so isSpokenBy() has to look there. The time is that of
    // arrival on this machine.
    store({.channel = channel,
           .isSelf = isSpokenBy(text, ownName()),
           .text = std::string(text),
           .time = GetCurrentSystemTime()});
}

// The sender and VIP level travel in fields of their own, so the sender is compared directly and
// not searched for in the text.
void ChatMgr::AddOneTrumpetMessage(const TrumpetItem& item) {
    store({.channel = kWorld,
           .isSelf = item.sender == ownName(),
           .text = item.text,
           .time = GetCurrentSystemTime(),
           .trumpetSender = item.sender,
           .trumpetType = item.type,
           .vipLevel = item.vipLevel});
}

void ChatMgr::store(const chatInfo& line) {
    keep(lines_[line.channel], line);
    if (window_) window_->AddOneChatInfo(line);
    mainItemMgr::Inst()->addMessageInfo(line);
    countUnread(line.channel);
}

void ChatMgr::AddOnePrivateInfo(const std::string& partner, std::string_view text, std::string_view tag,
                                bool isSent) {
    store(
        {.isSent = isSent, .partnerName = partner, .text = std::string(text), .time = GetCurrentSystemTime()},
        tag);
}

void ChatMgr::store(const privateInfo& line, std::string_view tag) {
    // The reference points into conversations_ and holds until that vector changes, so nothing
    // between here and keep() may add, move or remove a conversation.
    pName& conversation = activateConversation(line.partnerName);
    // Overwritten by each line: a received one brings its partner's current tag, while Say()
    // passes an empty one.
    conversation.tag = tag;
    keep(conversation.lines, line);
    PushIntoRecentQueue(line.partnerName);

    if (window_) window_->AddOneChatInfoP(line);
    countUnread(kPrivate);
    // The main screen is given this hint unless the window is open; a window still sliding shut
    // counts as open.
    if (!isWindowOpen()) mainItemMgr::Inst()->messageHint(1);
    mainItemMgr::Inst()->addMessageInfo(line);
}

// Moves the partner's conversation to the back, creating it if needed, and returns it. With A, B,
// C kept, a line from A leaves B, C, A. The front is thus the least recently active, and it is the
// one dropped when a twenty-first partner appears.
ChatMgr::pName& ChatMgr::activateConversation(const std::string& partner) {
    const auto known = std::ranges::find(conversations_, partner, &pName::name);
    if (known != conversations_.end()) {
        std::rotate(known, known + 1, conversations_.end());
        return conversations_.back();
    }
    if (conversations_.size() >= kKeptConversations) conversations_.erase(conversations_.begin());
    return conversations_.emplace_back(pName{.name = partner});
}

void ChatMgr::countUnread(int channel) {
    // The current channel is not counted even while the window is closed. World, map and system
    // lines have no count at all.
    if (channel == state_ || !countsUnread(channel)) return;
    ++unread_[channel];
    if (window_) window_->SetHintNum(channel, unread_[channel]);
}

// --- Private talk

void ChatMgr::StartPrivateChat(std::string_view name) {
    privateTarget_ = name;
    PushIntoRecentQueue(privateTarget_);
    // Opening can fail, or be refused during a slide, so the window is tested again before it is
    // told of the partner.
    if (!isWindowOpen()) CreateChatLayer();
    if (window_) window_->StartPrivateChat(privateTarget_);
}

void ChatMgr::SetPrivateName(std::string_view name) {
    // Changes the partner alone: unlike StartPrivateChat() it neither opens the window nor touches
    // the recent names.
    privateTarget_ = name;
    if (window_) window_->SetPrivateChat(privateTarget_);
}

// The name is taken by value, so a caller may pass an element of recentNames_ that the erase
// removes. With A, B, C listed, pushing C gives C, A, B, without a duplicate.
void ChatMgr::PushIntoRecentQueue(std::string name) {
    std::erase(recentNames_, name);
    recentNames_.insert(recentNames_.begin(), std::move(name));
}

// --- Links

void ChatMgr::inserEquipToChat(std::string_view linkText, int itemId) {
    if (!isWindowOpen()) CreateChatLayer();
    // A link that does not fit must not lend its id to the one that stays in the input.
    if (window_ && window_->inserEquip(linkText)) pendingItemLink_ = itemId;
}

// The answer comes to handleLinkReply(), as the item's record or as word that it is gone.
void ChatMgr::Send_MSG_CS_CHAT_SEE_ITEM_REQUEST(int itemId, std::string_view ownerName) {
    SendMsg({.id = kLinkRequest, .recog = kItemLink, .param1 = itemId, .body = ownerName});
}

// The cell is remembered because handleLinkReply() walks there when the server agrees. A second
// request before the reply replaces the first one's cell.
void ChatMgr::Send_MSG_CS_CHAT_TRANSFER(int x, int y, std::string_view body) {
    transferX_ = x;
    transferY_ = y;
    SendMsg({.id = kLinkRequest, .recog = kPositionLink, .param1 = x, .param2 = y, .body = body});
}

void ChatMgr::chatTransform(int x, int y) {
    const pathFind::PathPoint cell(x, y);
    actorPicker::Inst()->Assign({.kind = actorPicker::kGround, .x = cell.x, .y = cell.y});
    autoOperation::Inst()->InputMoveTo(cell.packed(), true);
}

// --- The window

bool ChatMgr::CreateChatLayer() {
    // False here means that a slide is running, and further down that opening failed or that the
    // window already existed; it is no sign of failure by itself.
    if (isSliding()) return false;
    // Has to be read before openIn(), which fills the slot.
    const bool isNew = !window_;
    if (!window_.openIn(*UINode::Inst(), kWindowZ)) return false;

    const float left = engine::stage::visibleRect().at(0, 0).x;
    // A new window starts one design width left of the visible edge, so that it slides in. An
    // existing one starts from where it was left.
    if (isNew) window_->setPosition({left - engine::stage::designSize().width, 0});
    // Set before the slide begins, so isWindowOpen() holds from the request on.
    windowOpen_ = true;
    window_->setVisible(true);
    // state_ is read on arrival, so a channel chosen during the slide is the one shown.
    slideWindow(left, [this] { window_->SetChatChannel(state_); });
    return isNew;
}

void ChatMgr::CloseChatLayer() {
    // A request to close during the opening slide is dropped, not postponed.
    if (!window_ || isSliding()) return;
    // The flag falls when the slide has ended, so until then callers of isWindowOpen() do not try
    // to open the window again.
    slideWindow(-engine::stage::designSize().width / 2, [this] {
        window_.hide();
        windowOpen_ = false;
    });
}

// The window must exist. onArrival runs after the move, as the last step of the sequence.
void ChatMgr::slideWindow(float x, std::function<void()> onArrival) {
    using namespace engine::act;
    window_->run(sequence({moveTo(kSlideSeconds, {x, 0}), call(std::move(onArrival))}));
}

bool ChatMgr::isSliding() const {
    // Any action on the window counts as a slide, so another animation run on it would also hold
    // up opening and closing.
    return window_ && window_->hasActions();
}
