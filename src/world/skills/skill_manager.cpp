#include "world/skills/skill_manager.h"

#include "base/lifetime.h"
#include "base/not_built.h"

skillManager* skillManager::Inst() {
    return base::singleton<skillManager>();
}

void skillManager::Tick(float) {
    NOT_BUILT();
}
