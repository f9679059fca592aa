/*
 * Copies a parsed tinyxml2 document into XmlElement values that own their strings, so the tree
 * outlives the parser's document. readXml() adds file access and error reports to parseXml(),
 * which itself stays silent and leaves reporting to its caller.
 */
#include "engine/io/xml.h"

#include <tinyxml2.h>

#include <algorithm>

#include "base/log.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

// The parser refuses documents that nest deeper than a hundred elements, which bounds the recursion.
XmlElement convert(const tinyxml2::XMLElement& source) {
    // GetText() is null unless text comes before the first child element: <a>x<b/>y</a> gives "x",
    // <a><b/>y</a> gives "".
    XmlElement element{.name = source.Name(), .text = source.GetText() ? source.GetText() : ""};
    for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.attributes.emplace_back(attribute->Name(), attribute->Value());
    }
    for (const auto* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
        element.children.push_back(convert(*child));
    }
    return element;
}

}  // namespace

std::string_view XmlElement::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return value;
    }
    return "";
}

std::string_view XmlElement::attributeAt(size_t index) const {
    // The explicit string_view matters: a string and "" would meet in a temporary string, and the
    // returned view would dangle.
    return index < attributes.size() ? std::string_view(attributes[index].second) : "";
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // Direct children only, first match. The pointer holds as long as `children` is not changed.
    return found != children.end() ? &*found : nullptr;
}

void XmlElement::forEach(const std::function<void(const XmlElement&)>& visit) const {
    visit(*this);
    for (const XmlElement& below : children) below.forEach(visit);
}

std::optional<XmlElement> readXml(std::string_view path) {
    const auto text = resources::read(path);
    if (!text) return std::nullopt;
    auto root = parseXml(*text);
    // resources::read() has already reported a missing file, so each failure is reported once.
    if (!root) base::reportProblem(base::Problem::BadFile, path);
    return root;
}

std::optional<XmlElement> parseXml(std::string_view text) {
    tinyxml2::XMLDocument document;
    // A document of nothing but comments parses without error yet has no root.
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        return std::nullopt;
    }
    return convert(*document.RootElement());
}

}  // namespace engine
