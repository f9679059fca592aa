// The fixture of the main screen's scenarios.
#pragma once

#include "base/bytes.h"
#include "engine/ui/widgets.h"
#include "hud/main/main_item_mgr.h"
#include "support/world_test.h"
#include "world/skills/skill_layer_mgr.h"

class MainScreen : public WorldTest {
protected:
    static mainItemMgr& hud() { return *mainItemMgr::Inst(); }

    float percent(const harness::Target& bar) const {
        const auto* found = game.find<engine::Bar>(bar);
        return found ? found->percent() : -1;
    }

    void openToolBar() {
        game.tap("func_touch_rect");
        game.run(0.5f);
    }

    // Teaches the skills, each with a cool-down of two seconds, and puts the first four on the small buttons.
    void learnSkills(const std::vector<uint16_t>& ids, uint16_t manaCost = 10) {
        FakeServer::Message rules{.id = 6104};
        FakeServer::Message learned{.id = 211};
        for (const uint16_t id : ids) {
            rules.records.push_back(
                base::ByteWriter().u16(id).padTo(18).u16(manaCost).u8(1).padTo(24).u32(1700).padTo(76).str());
            learned.records.push_back(base::ByteWriter().u16(id).padTo(4).str());
        }
        server.send(rules);
        server.send(learned);
        for (int slot = 0; slot < 4 && slot < std::ssize(ids); ++slot)
            SkillLayerMgr::Inst()->SetShortcut(slot, ids[slot], false);
        hud().UpdateSkillShortcut();
    }
};
