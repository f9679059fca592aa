// The resource paths of layouts and interface pictures, from their short names.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

// "bag_layer" gives "android/zhcn/ui/bag_layer.json".
inline std::string uiLayout(std::string_view name) {
    return std::string("android/zhcn/ui/").append(name).append(".json");
}

// "public_ui/p_grid_bg" gives "android/zhcn/ui/ui/public_ui/p_grid_bg.pvr.ccz".
inline std::string uiImage(std::string_view name) {
    return std::string("android/zhcn/ui/ui/").append(name).append(".pvr.ccz");
}

// The portrait of a job and sex, from 0 each.
inline std::string roleIconPath(int job, int sex) {
    return uiImage(base::format("public_ui/role_icon/role_icon_%d_%d", job, sex));
}
