#include "login/session/prompts.h"

#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "platform/host_bridge.h"

namespace {

constexpr int kLoginRefusedText = 51500;

}  // namespace

void showPrompt(int stringId, std::function<void()> onAnswer) {
    HintMgr::Inst()->ShowHint(HintKind::Box, tr(stringId));
    // Without a server the modal layers above it might never close.
    HintMgr::Inst()->raiseBox();
    // Every answer does the same, so the box offers one.
    HintMgr::Inst()->keepConfirmOnly();
    HintMgr::Inst()->addHintEventListener([onAnswer = std::move(onAnswer)](HintEventType, int, int) {
        if (onAnswer) onAnswer();
    });
}

void promptRestart(int stringId) {
    showPrompt(stringId, [] { platform::HostBridge::Inst()->send("restartGame"); });
}

void showLoginRefusal(std::function<void()> onAnswer) {
    LoadingMgr::Inst()->DidLoading();
    showPrompt(kLoginRefusedText, std::move(onAnswer));
}
