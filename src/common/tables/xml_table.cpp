/*
 * Loads a table's records and reads their numeric attributes, logging a table that cannot be read.
 */
#include "common/tables/xml_table.h"

#include <fmt/format.h>

#include "base/log.h"
#include "common/util/text_table.h"

std::vector<engine::XmlElement> readXmlTable(std::string_view fileName) {
    // The root is a local about to go, so its children are moved out instead of copied.
    if (auto root = engine::readXml(dataTablePath(fileName))) return std::move(root->children);
    base::logInfo(fmt::format("Cann't find \"{}\" !!", fileName));
    return {};
}

int intAttribute(const engine::XmlElement& element, std::string_view name) {
    return base::toInt(element.attribute(name));
}
