#include "social/chat/chat_mgr.h"

#include "base/not_built.h"
#include "social/chat/chat_markup.h"
#include "social/chat/chat_msg_item.h"

ChatMgr* ChatMgr::Inst() {
    return base::singleton<ChatMgr>();
}
ChatMgr::ChatMgr() = default;
void ChatMgr::SetState(int) {
    NOT_BUILT();
}
int ChatMgr::Say(std::string_view) {
    NOT_BUILT();
    return 0;
}
void ChatMgr::AddOneInfo(int, std::string_view) {
    NOT_BUILT();
}
void ChatMgr::StartPrivateChat(std::string_view) {
    NOT_BUILT();
}
void ChatMgr::inserEquipToChat(std::string_view, int) {
    NOT_BUILT();
}
bool ChatMgr::CreateChatLayer() {
    NOT_BUILT();
    return false;
}
void ChatMgr::CloseChatLayer() {
    NOT_BUILT();
}
int ChatMgr::CreateChatTrumpetLayer(int) {
    NOT_BUILT();
    return 0;
}
void ChatMgr::AddOneNotice(std::string_view) {
    NOT_BUILT();
}
std::string chat::itemLinkTag(std::string_view, int) {
    NOT_BUILT();
    return {};
}
engine::Ref<ChatMsgItem> ChatMsgItem::create(const ChatLine&, MsgType) {
    NOT_BUILT();
    return nullptr;
}
engine::Ref<ChatMsgItem> ChatMsgItem::create(const PrivateLine&, MsgType) {
    NOT_BUILT();
    return nullptr;
}
