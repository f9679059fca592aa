// The counted busy indicator, which is drawn above every scene and eats every touch while it shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "engine/fwd.h"

class LoadingLayer;

enum class LoadingType { FullScreen, Spinner };

class LoadingMgr {
public:
    static LoadingMgr* Inst() { return base::singleton<LoadingMgr>(); }

    LoadingMgr();

    // Starts one busy period.
    void SetLoading(LoadingType type = LoadingType::Spinner);
    // Ends one, or all. The indicator goes with the last, unless a pre-download is running.
    void DidLoading(bool reset = false);
    bool isShown() const;

    // The progress bar and the tip line of the full-screen view.
    void SetLoadintExp(float percent);
    void SetTips(std::string_view text);
    void randomShowTips();

    // src/app/ wires it to the resource pre-download, at launch: before the indicator may be built.
    static inline std::function<bool()> isPreDownloading = [] { return false; };

private:
    void loadConfig();

    int count_ = 0;
    LoadingType type_ = LoadingType::Spinner;
    engine::Ref<LoadingLayer> layer_;
    std::vector<std::string> tips_;
};
