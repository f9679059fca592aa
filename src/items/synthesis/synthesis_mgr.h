// Synthesis and its window.
#pragma once

#include "common/kit/net_mgr.h"

class SynthesisMgr : public NetMgr {
public:
    static SynthesisMgr* Inst();

    void CreateSynthesisLayer();
    void UpdateLayer();
};
