#include "activity/center/activity_msg_box.h"

#include "base/not_built.h"

bool ActivityMsgBox::init() {
    NOT_BUILT();
    return false;
}
