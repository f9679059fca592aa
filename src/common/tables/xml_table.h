// Reading the XML data tables, whose records are the children of the root element.
#pragma once

#include <string_view>
#include <vector>

#include "engine/io/xml.h"

// None when the file is missing or malformed.
std::vector<engine::XmlElement> readXmlTable(std::string_view fileName);

// 0 when the attribute is missing.
int intAttribute(const engine::XmlElement& element, std::string_view name);
