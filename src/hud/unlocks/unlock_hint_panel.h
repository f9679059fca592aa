// Drives the area of the public panel that shows the next function to open, and the levels still missing.
#pragma once

#include "engine/scene/node.h"

class UnlockHintPanel : public engine::Node {
public:
    explicit UnlockHintPanel(engine::Widget& area);

    // `mode` is an UnlockMgr::HintMode. An id that the table lacks changes nothing.
    void ShowUnlockHint(int mode, int id);

private:
    engine::Image* icon_;
    engine::Text* levelsMissing_;
};
