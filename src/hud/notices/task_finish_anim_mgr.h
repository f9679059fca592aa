// Plays the flourish that marks a finished task.
#pragma once

#include "base/lifetime.h"

class actorSequenceFrameAnim;
class netMessage;

class TaskFinishAnimMgr {
public:
    static TaskFinishAnimMgr* inst();

    void handleMessage(const netMessage& message);

private:
    void runTaskFinishEffect();

    base::Weak<actorSequenceFrameAnim> playing_;
};
