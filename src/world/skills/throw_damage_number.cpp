#include "world/skills/throw_damage_number.h"

#include "base/lifetime.h"
#include "base/not_built.h"

throwDamageNumber* throwDamageNumber::Inst() {
    return base::singleton<throwDamageNumber>();
}

void throwDamageNumber::Cleanup() {
    NOT_BUILT();
}
