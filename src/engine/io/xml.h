// Reads an XML resource into a plain tree that keeps the order of attributes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlElement {
    // An attribute that is not there reads as empty.
    std::string_view attribute(std::string_view attributeName) const;
    std::string_view attributeAt(size_t index) const;
    const XmlElement* child(std::string_view childName) const;
    // This element and all below it, in document order.
    void forEach(const std::function<void(const XmlElement&)>& visit) const;

    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};

// The root element. A missing or malformed file is reported.
std::optional<XmlElement> readXml(std::string_view path);
std::optional<XmlElement> parseXml(std::string_view text);

}  // namespace engine
