/*
 * Sorts the elements of role_show_config.xml into separate maps for clothes, weapons and wings;
 * idOf builds the keys by which the three lookups search them.
 */
#include "common/tables/role_show_mgr.h"

#include <fmt/format.h>

#include "base/lifetime.h"
#include "common/tables/xml_table.h"
#include "common/util/lookup.h"

RoleShowMgr* RoleShowMgr::Inst() {
    return base::singleton<RoleShowMgr>();
}

RoleShowMgr::RoleShowMgr() {
    for (const engine::XmlElement& element : readXmlTable("role_show_config.xml")) {
        const Config config{
            .id = std::string(element.attribute("id")),
            .dx = intAttribute(element, "dx"),
            .dy = intAttribute(element, "dy"),
            .sex = intAttribute(element, "sex"),
        };
        // An element of another name is ignored, and a repeated id keeps its first entry within
        // each map.
        if (element.name == "c") clothes_.try_emplace(config.id, config);
        if (element.name == "w") weapons_.try_emplace(config.id, config);
        if (element.name == "f") wings_.try_emplace(config.id, config);
    }
}

std::string RoleShowMgr::idOf(int sex, int look) {
    // Sex 1 and look 37 give "1_00037"; the id in the file must have the same zero padding to be
    // found.
    return fmt::format("{}_{:05}", sex, look);
}

const RoleShowMgr::Config* RoleShowMgr::GetOneClothConfig(const std::string& id) const {
    // The pointer refers to the map's own entry, which stays put because the maps are filled only
    // in the constructor.
    return findOrNull(clothes_, id);
}

const RoleShowMgr::Config* RoleShowMgr::GetOneWeaponConfig(const std::string& id) const {
    return findOrNull(weapons_, id);
}

const RoleShowMgr::Config* RoleShowMgr::GetOneWingConfig(const std::string& id) const {
    return findOrNull(wings_, id);
}
