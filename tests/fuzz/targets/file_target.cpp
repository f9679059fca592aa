// Map, animation and table files. The first line of an input names the file, and the rest is its content,
// which is put in front of the baked file and read by the code that the game reads it with.

#include "activity/bubble_point/bubble_point_data.h"
#include "base/text.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/color_mgr.h"
#include "common/tables/forging_data_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/mess_mgr.h"
#include "common/tables/name_mgr.h"
#include "common/tables/role_show_mgr.h"
#include "common/tables/rule_table.h"
#include "common/tables/scene_node_mgr.h"
#include "common/tables/skill_info_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/text_table.h"
#include "engine/application.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "fuzz/targets/lenient_game.h"
#include "fuzz/targets/target.h"
#include "hud/guide/game_leader_data.h"
#include "hud/guide/jump_mgr.h"
#include "hud/teaching/teach_controller.h"
#include "hud/teleport/transfer_mgr.h"
#include "items/reinforce/reinforce_mgr.h"
#include "items/synthesis/synthesis_mgr.h"
#include "login/update/channel_info_layer_mgr.h"
#include "shop/money/money_mgr.h"
#include "social/notices/item_hints.h"
#include "world/animation/seq_frame_anim_loader.h"
#include "world/animation/sheet_format.h"
#include "world/map/map_data_2d_rect_grid.h"
#include "world/map/path_find_a_star.h"
#include "world/skills/effect_description.h"

namespace fuzz {
namespace {

constexpr size_t kLongestSeed = 3000;
constexpr const char* kLayoutFolder = "android/zhcn/ui/";
constexpr const char* kSceneFile = "android/zhcn/scene/GameWorld.csb";

// Reads the file that the resource path now leads to.
using Reader = std::function<void(const std::string& path)>;

// Searches from corner to corner, then from just right of the map to just left of it, then from
// the top right to the middle of the bottom row. On a map of one cell, `right` and `bottom` are 0.
void readMap(const std::string& path) {
    const auto grid = mapData2DRectGrid::parse(engine::resources::read(path).value());
    if (!grid) return;
    const int right = grid->getMapDataCols() - 1;
    const int bottom = grid->getMapDataRows() - 1;
    pathFindAStar finder;
    finder.FindPath(0, 0, right, bottom, *grid);
    finder.FindPath(right + 1, bottom / 2, -1, 0, *grid);
    finder.FindPath(right, 0, right / 2, bottom, *grid);
    for (const auto cell : finder.GetPathPoints())
        require(cell.x <= right && cell.y <= bottom, "a path stays on the map");
}

void readItems(const std::string&) {
    // A table of its own, not the shared Inst(), which was filled before the first input and would
    // not see this file.
    const ItemDataMgr items;
    for (const auto& [id, item] : items.GetItemData()) {
        item->requiredJob();
        item->requiredLevel();
        // Compares each item with the first one. The call to begin() is fine here, because the
        // loop body only runs when there are items.
        items.GetCalAttackValueIsDown(id, items.GetItemData().begin()->first, 0, 1);
        items.GetExEnable(id);
    }
}

// For tables that read their file on construction: building one is the whole run, and the path is
// not needed.
template <class Table>
void readTable(const std::string&) {
    const Table table;
}

// Serves both player tables. Whichever of the two the input replaces, the other comes from the
// baked files.
void readBubbleTables(const std::string&) {
    BubblePointData tables;
    tables.load();
    tables.FindExpByLevel(1);
    tables.FindVipByLevel(0);
}

void readNames(const std::string&) {
    const NameMgr names;
    names.IsHaveSensitive(names.GetName(0) + names.GetName(1));
}

void readSpriteList(const std::string& path) {
    // Loaded once and kept, since only the list of frames changes between inputs.
    static const auto sheet = engine::textures::load(itemIconPath(0));
    engine::frames::addList(path, sheet);
    // Takes the frames out again, so that the next input does not find them.
    engine::frames::removeList(path);
}

// The path is ignored: the loader finds its file by kind and id, which therefore have to match the
// path this reader is listed under.
Reader pictureReader(AnimKind kind, int id) {
    return [kind, id](const std::string&) {
        AnimData data;
        const auto loader = makeAnimLoader(kind);
        loader->loadSequAnim(id, data, {});
        loader->unloadSequAnim(id, data);
    };
}

// Gives a whole entry for the table of readers. The sheets and their frame lists are loaded now,
// once, so a run reads nothing but the config. `format` is captured by reference, so what
// SheetFormat::of() returns must outlive the reader.
std::pair<std::string, Reader> figureReader(AnimKind kind, int id) {
    const SheetFormat& format = SheetFormat::of(kind);
    for (const int sheet : format.sheets)
        engine::frames::addList(format.listPath(id, sheet),
                                engine::textures::load(format.texturePath(id, sheet)));
    return {format.configPath(id), [&format, id](const std::string& path) {
                AnimData data;
                if (const auto root = engine::readXml(path))
                    root->forEach([&](const engine::XmlElement& element) { format.read(element, id, data); });
            }};
}

// Each key serves three ends: it is the first line of an input, the place under the writable
// folder where the content goes, and the path the reader is given. Changing a key makes corpus
// inputs that name the old one do nothing.
std::map<std::string, Reader> readersByPath() {
    const std::string root = "android/zhcn/";
    const std::string tables = root + "data_config/";
    return {
        {root + "scene/map/C001/C001.map", readMap},

        figureReader(AnimKind::Player, 10),
        figureReader(AnimKind::Monster, 1),
        figureReader(AnimKind::Npc, 1),
        {SheetFormat::of(AnimKind::Npc).listPath(2, 0), readSpriteList},
        {root + "skill/0001/config.xml", pictureReader(AnimKind::Skill, 1)},
        {root + "effect/portal/config.xml", pictureReader(AnimKind::Effect, kSfxPortal)},
        {root + "ui/ui/anim_ui/0002/config.xml", pictureReader(AnimKind::Window, 2)},
        {root + "skill/001.xml", [](auto&) { skillDescLoad(1); }},

        {tables + "stditems.txt", readItems},
        {tables + "famliy_name.txt", readNames},
        {tables + "first_name_m.txt", readNames},
        {tables + "first_name_f.txt", readNames},
        {tables + "sensitive_name.txt", readNames},
        {tables + "channel_info.txt", readTable<ChannelInfoLayerMgr>},
        {tables + "scene_node.txt", [](auto&) { SceneNodeMgr().FindPath("C001", "C003"); }},
        {tables + "string_table.txt", [](auto&) { base::format(StringTable().GetString(2), 1, "name"); }},
        {tables + "rule_table.txt", [](auto&) { RuleTable().GetRule(2); }},
        {tables + "color.txt", readTable<ColorMgr>},
        {tables + "mess.txt", readTable<MessMgr>},
        {tables + "login_tips.txt", readTable<LoadingMgr>},
        {tables + "role_show_config.xml", readTable<RoleShowMgr>},
        {tables + "skills_info.xml", readTable<SkillInfoMgr>},
        {tables + "stove.xml", readTable<ForgingDataMgr>},
        {tables + "synthesis.txt", readTable<SynthesisMgr>},
        {tables + "leader_sub_item.txt", readTable<GameLeaderData>},
        {tables + "leader_classify.txt", readTable<GameLeaderData>},
        {tables + "jump_config.txt", readTable<JumpMgr>},
        {tables + "money_layer_config.txt", readTable<MoneyMgr>},
        {tables + "teach_config.txt", readTable<TeachController>},
        {tables + "transfer.txt", readTable<TransferMgr>},
        {tables + "shenlu_config.txt",
         [](const std::string& path) {
             g_loadtxt(path, ',', [](const base::Fields& row) { reinforcing::initDataToBuff(row); });
         }},
        {tables + "evolution_config.txt",
         [](const std::string& path) {
             g_loadtxt(path, ',', [](const base::Fields& row) { reinforcing::initDataToBuff2(row); });
         }},
        {tables + "item_hint_config.txt", [](auto& path) { notices::loadItemHints(path); }},
        {tables + "player_exp.txt", readBubbleTables},
        {tables + "player_vip.txt", readBubbleTables},
    };
}

class FileTarget : public Target {
public:
    // The order matters. Each search path goes in front of the last, so the writable folder is
    // looked in first, then "served", then the paths from before. The readers come after that,
    // because figureReader() loads textures and lists at once.
    FileTarget() {
        tolerateFaults(game_);
        engine::resources::addSearchPathInFront(harness::buildFolder() + "served");
        engine::resources::addSearchPathInFront(game_.writableFolder());
        readers_ = readersByPath();
        addLayoutReaders();
        // Other tables look items up, and this one is to come from the baked file.
        ItemDataMgr::Inst();
    }

    void run(std::string_view input) override {
        // Only the first line break splits: "a.txt\n1\n2" has the content "1\n2".
        const auto parts = base::split(input, '\n', 2);
        const auto reader = readers_.find(parts.text(0));
        // An input that names no listed file ends here, so nothing is written outside the listed
        // paths.
        if (reader == readers_.end()) return;
        const std::string file = game_.writableFolder() + reader->first;
        writeScratchFile(file, parts[1]);
        // Gets the relative path, not `file`, so that the lookup goes through the search paths as
        // in the game.
        reader->second(reader->first);
        // Uncovers the baked file again, for later inputs that read it along with another.
        std::filesystem::remove(file);
        game_.step();
    }

    std::vector<std::string> seeds() override {
        std::vector<std::string> inputs;
        for (const auto& [path, reader] : readers_) {
            auto content = engine::resources::read(path);
            require(content.has_value(), path.c_str());
            // A text table still has whole rows before the cut, whereas XML or JSON would be left
            // unclosed.
            if (path.ends_with(".txt")) content = content->substr(0, kLongestSeed);
            // The same form that run() takes apart.
            inputs.push_back(path + '\n' + *content);
        }
        return inputs;
    }

private:
    // Every layout that was baked, and the scene file of the world, built and drawn as the game would.
    void addLayoutReaders() {
        const auto build = [this](const std::string& path) {
            // Otherwise a layout remembered from an earlier input could be built in place of this
            // one.
            engine::forgetLayouts();
            // The reference keeps the tree alive after it leaves the scene below.
            const engine::Ref<engine::Node> tree =
                path.ends_with(".json") ? engine::loadLayout(path) : engine::loadSceneFile(path);
            if (!tree) return;
            // Put into the scene so that the step and the drawing reach it, and taken out
            // afterwards so that trees do not pile up from input to input.
            game_.scene().addChild(tree);
            game_.step();
            engine::application::render();
            tree->removeFromParent();
        };
        const std::string root = harness::buildFolder() + "resources/";
        for (const auto& file : std::filesystem::recursive_directory_iterator(root + kLayoutFolder)) {
            // The key is the path below `root`, for example "android/zhcn/ui/a.json", which is
            // also how the game's search paths lead to it.
            if (file.path().extension() == ".json")
                readers_.emplace(file.path().lexically_relative(root).string(), build);
        }
        readers_.emplace(kSceneFile, build);
    }

    // Declared before the readers, so it is built first and destroyed last. The layout readers use
    // it through `this`.
    harness::Game game_{gameState::kNone};
    std::map<std::string, Reader> readers_;
};

}  // namespace

std::unique_ptr<Target> makeFileTarget() {
    return std::make_unique<FileTarget>();
}

}  // namespace fuzz
