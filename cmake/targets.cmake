# Helpers that turn a folder into a target. Sources are found by pattern, so adding a file edits no list.

# Sets `out` to the .cpp files below `folder`, without a main.cpp.
function(tilerealm_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A library that only carries a precompiled header for others to reuse.
function(tilerealm_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(TILEREALM_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)
tilerealm_precompiled_header(precompiled ${TILEREALM_COMMON_HEADERS})

# tilerealm_library(<name> <STATIC|OBJECT> <folder> [PUBLIC <target>...] [PRIVATE <target>...])
function(tilerealm_library name kind folder)
    tilerealm_sources(sources ${folder})
    add_library(${name} ${kind} ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE deps::fmt ${ARGN})
endfunction()
