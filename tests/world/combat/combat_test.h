// The fixture of the combat scenarios: a hero in the town who can be taught skills.
#pragma once

#include "base/bytes.h"
#include "engine/io/resources.h"
#include "support/world_test.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/scene/scene_graph.h"

class CombatTest : public WorldTest {
protected:
    static constexpr int kGoblin = 7001;

    struct Skill {
        int id = 0;
        int level = 0;  // -1: in the table, but not learned
        int mana = 5;
        int coolDownMs = 1200;
        bool active = true;
    };

    // Learning needs role level 10 and 100 points, the next step 20 and 200, and so on.
    static std::string rulesRecord(const Skill& skill) {
        base::ByteWriter record;
        record.u16(skill.id).padTo(18).u16(skill.mana).u8(skill.active).padTo(24).u32(skill.coolDownMs);
        for (int step = 1; step <= 5; ++step) record.u16(10 * step);
        record.padTo(40);
        for (int step = 1; step <= 5; ++step) record.i32(100 * step);
        return record.padTo(76).str();
    }

    static std::string learnedRecord(int id, int level = 0) {
        return base::ByteWriter().u16(id).u16(level).str();
    }

    void teach(const std::vector<Skill>& skills) {
        FakeServer::Message table{.id = 6104}, learned{.id = 211};
        for (const Skill& skill : skills) {
            table.records.push_back(rulesRecord(skill));
            if (skill.level >= 0) learned.records.push_back(learnedRecord(skill.id, skill.level));
        }
        server.send(table);
        server.send(learned);
    }

    void addGoblin(Cell cell, int id = kGoblin) { addMonster({.id = id, .cell = cell, .name = "Goblin"}); }

    // The effect animation of that id, while it is on the map and showing.
    static actorSequenceFrameAnim* playing(int animationId) {
        for (const auto& child : sceneGraph::Inst()->skillEffectLayer()->children()) {
            auto* animation = dynamic_cast<actorSequenceFrameAnim*>(child.get());
            if (animation && animation->animId() == animationId && animation->isPlaying()) return animation;
        }
        return nullptr;
    }
};
