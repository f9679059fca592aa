#include "items/synthesis/synthesis_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

SynthesisMgr* SynthesisMgr::Inst() {
    return base::singleton<SynthesisMgr>();
}

void SynthesisMgr::CreateSynthesisLayer() {
    NOT_BUILT();
}

void SynthesisMgr::UpdateLayer() {
    NOT_BUILT();
}
