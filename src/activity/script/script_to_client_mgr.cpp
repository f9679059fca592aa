/*
 * Turns the scripts' prompts into countdown boxes, or into a flag that is raised later, and
 * remembers which instance the last prompt was about. Accepting sends that remembered number back,
 * so a newer prompt changes what an older box would accept.
 */
#include "activity/script/script_to_client_mgr.h"

#include "activity/script/script_protocol.h"
#include "common/hints/hint_mgr.h"

namespace {

// The answer carries the same number as the prompts' route in the script table.
constexpr int kPromptModule = 500;
enum PromptKind { kEnterInstance = 1, kQuickMission = 2, kAfterPickUp = 3, kOwnText = 5 };

}  // namespace

ScriptToClientMgr* ScriptToClientMgr::inst() {
    return base::singleton<ScriptToClientMgr>();
}

// The answers' id is registered too, and what comes under it is left to others.
ScriptToClientMgr::ScriptToClientMgr()
    : NetMgr({{script::kAnswer, [](const netMessage&) { return kNotMine; }},
              forwarded({script::kEvent, &ScriptToClientMgr::handlePrompt})}) {}

// `param1` is stored whatever the kind, so even an unknown `param3` replaces the instance that an
// answer will name.
int ScriptToClientMgr::handlePrompt(const netMessage& message) {
    instanceId_ = message.param1();
    switch (message.param3()) {
        case kEnterInstance:
            HintMgr::Inst()->CreateCountDownMsgBoxLayer(CountDownKind::EnterInstance);
            break;
        case kQuickMission:
            HintMgr::Inst()->CreateCountDownMsgBoxLayer(CountDownKind::QuickMission);
            break;
        case kAfterPickUp:
            timers_.scheduleOnce("setCanPopMsgBox", 1, [this] { mayPop_ = true; });
            break;
        case kOwnText: {
            const auto text = message.boundedText(script::kLongestPrompt, base::TextEnd::FirstZero);
            // A refused text opens no box and leaves the earlier `promptText_` in place.
            if (!text) break;
            promptText_ = *text;
            HintMgr::Inst()->CreateCountDownMsgBoxLayer(CountDownKind::ScriptText);
            break;
        }
    }
    return kNotMine;
}

// Before the first prompt the number sent is 0.
void ScriptToClientMgr::SendEnterFuBenMsg() const {
    SendMsg(script::kAnswer, kPromptModule, instanceId_);
}
