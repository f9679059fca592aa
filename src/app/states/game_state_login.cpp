#include "app/states/game_state_login.h"

#include "base/not_built.h"
#include "common/audio/game_audio_controller.h"

void gameStateLogin::onEnter() {
    gameAudioController::Inst()->PlayMusic("android/zhcn/audio/bgm_login.mp3");
    NOT_BUILT("gameLoginIn's connection (before the music), the login scene, announcements, host callbacks");
}
