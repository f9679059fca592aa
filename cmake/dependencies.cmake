# The system libraries, each as a target deps::<name>. packages.txt lists the packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

# Only the link line and include folders are taken: a library's own definitions would make the shared
# precompiled header unusable for the targets that link it.
function(tilerealm_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(deps::${name} INTERFACE IMPORTED)
    target_include_directories(deps::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

tilerealm_dependency(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
tilerealm_dependency(curl libcurl)
tilerealm_dependency(zip minizip zlib)
tilerealm_dependency(tinyxml2 tinyxml2)
tilerealm_dependency(rapidjson RapidJSON)
tilerealm_dependency(jansson jansson)
tilerealm_dependency(fmt fmt)
tilerealm_dependency(spdlog spdlog)
tilerealm_dependency(sodium libsodium)
tilerealm_dependency(cli11 CLI11)
