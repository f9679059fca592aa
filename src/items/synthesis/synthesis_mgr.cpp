#include "items/synthesis/synthesis_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "common/hints/unavailable.h"

SynthesisMgr* SynthesisMgr::Inst() {
    return base::singleton<SynthesisMgr>();
}

void SynthesisMgr::CreateSynthesisLayer() {
    NOT_BUILT();
    showUnavailable();
}

void SynthesisMgr::UpdateLayer() {
    NOT_BUILT();
}
