// Keeps each character's skill shortcuts in a file on the device.
#pragma once

#include <string>
#include <vector>

class XmlMgrListener {
public:
    virtual ~XmlMgrListener() = default;

    // Only when the file has an entry for the character.
    virtual void onReadXmlFinish(const std::vector<int>& values) = 0;
    virtual std::vector<int> valuesToSave() const = 0;
};

class XmlMgr {
public:
    enum XMLType { kSkillShortcuts = 1 };

    static XmlMgr* inst();

    void setCharacterName(const std::string& name);
    void rigisterTarget(XmlMgrListener* listener) { listener_ = listener; }
    // Creates the file when it is missing. A damaged one is neither read nor overwritten.
    void ReadXml(XMLType kind);
    void SaveXml(XMLType kind);

private:
    XmlMgrListener* listener_ = nullptr;
    std::string characterName_;
};
