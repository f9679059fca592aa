#include "world/skills/xml_mgr.h"

#include "base/lifetime.h"
#include "base/not_built.h"

XmlMgr* XmlMgr::inst() {
    return base::singleton<XmlMgr>();
}

void XmlMgr::setCharacterName(const std::string&) {
    NOT_BUILT();
}
