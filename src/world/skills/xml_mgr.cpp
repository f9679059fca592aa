/*
 * Keeps an XML document in the writable folder in which every character has one element: the first
 * attribute names the character, the later ones hold numbers. Reading hands those numbers to the
 * registered listener, and saving asks the same listener for them. The character's name and the
 * listener must therefore be set before either call. No parsed document is kept between calls.
 */
#include "world/skills/xml_mgr.h"

#include <tinyxml2.h>

#include "base/files.h"
#include "base/format.h"
#include "base/lifetime.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/io/resources.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

std::string filePath() {
    return engine::resources::writableFolder() + "skillfast.xml";
}

// Null for a file that is missing or damaged.
XMLElement* loadRoot(XMLDocument& document) {
    const auto text = base::readFile(filePath());
    if (!text || document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) return nullptr;
    return document.RootElement();
}

void store(const XMLDocument& document) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    if (!base::writeFileAtomically(filePath(), printer.CStr()))
        base::logWarning("cannot write " + filePath());
}

void createEmptyFile() {
    XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    document.InsertEndChild(document.NewElement("shortCut"));
    store(document);
}

// An entry's first attribute is the character's name.
XMLElement* findEntry(XMLElement& root, const std::string& name) {
    for (auto* entry = root.FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        if (entry->FirstAttribute() && entry->FirstAttribute()->Value() == name) return entry;
    }
    return nullptr;
}

}  // namespace

XmlMgr* XmlMgr::inst() {
    return base::singleton<XmlMgr>();
}

void XmlMgr::setCharacterName(const std::string& name) {
    characterName_ = name;
}

void XmlMgr::ReadXml(XMLType kind) {
    if (kind != kSkillShortcuts) return;
    if (!base::isFile(filePath())) return createEmptyFile();
    XMLDocument document;
    XMLElement* root = loadRoot(document);
    const XMLElement* entry = root && !characterName_.empty() ? findEntry(*root, characterName_) : nullptr;
    // A new character has no entry yet, and the listener then hears nothing and keeps the values
    // it has.
    if (!entry || !listener_) return;

    std::vector<int> values;
    // Goes by the attributes' order, not their names: name="Ann" s0="7" s1="0" yields {7, 0}.
    for (const auto* slot = entry->FirstAttribute()->Next(); slot; slot = slot->Next())
        values.push_back(base::toInt(slot->Value()));
    listener_->onReadXmlFinish(values);
}

void XmlMgr::SaveXml(XMLType kind) {
    if (kind != kSkillShortcuts || !listener_) return;
    XMLDocument document;
    XMLElement* root = loadRoot(document);
    // A missing file ends the save here too, so ReadXml must have run once to create it.
    if (!root) return;

    XMLElement* entry = findEntry(*root, characterName_);
    if (!entry) {
        entry = root->InsertNewChildElement("dict");
        // Has to be set before the numbers, because findEntry and ReadXml take the first attribute
        // for the name.
        entry->SetAttribute("name", characterName_.c_str());
    }
    int slot = 0;
    for (const int value : listener_->valuesToSave())
        entry->SetAttribute(base::format("s%d", slot++).c_str(), value);
    store(document);
}
