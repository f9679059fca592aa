// The one list of the stand-in's modules.
#pragma once

namespace standin {

class Realm;

void addAllModules(Realm& realm);

}  // namespace standin
