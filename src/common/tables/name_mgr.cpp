/*
 * Loads three lists of names and one of unwanted words, then draws names from the former and
 * searches texts for the latter.
 */
#include "common/tables/name_mgr.h"

#include <algorithm>
#include <cstdlib>

#include "base/lifetime.h"
#include "common/util/text_table.h"
#include "engine/time/clock.h"

namespace {

// An empty word would occur in every text.
std::vector<std::string> readWords(std::string_view fileName) {
    std::vector<std::string> words;
    g_loadtxt(dataTablePath(fileName), ',', [&](const base::Fields& row) {
        if (!row[0].empty()) words.push_back(row.text(0));
    });
    return words;
}

}  // namespace

NameMgr* NameMgr::Inst() {
    return base::singleton<NameMgr>();
}

NameMgr::NameMgr()
    : familyNames_(readWords("famliy_name.txt")),
      maleNames_(readWords("first_name_m.txt")),
      femaleNames_(readWords("first_name_f.txt")),
      sensitiveWords_(readWords("sensitive_name.txt")) {}

std::string NameMgr::GetName(int sex) const {
    const auto& givenNames = sex == 0 ? maleNames_ : femaleNames_;
    // This also keeps the remainders below from dividing by zero.
    if (familyNames_.empty() || givenNames.empty()) return "";
    // Reseeds the generator that the whole process shares, so other users of lrand48 are affected
    // too.
    srand48(engine::clock::seconds());
    // One draw indexes both lists: 25 with 10 family names and 7 given names picks entries 5 and
    // 4.
    const auto draw = static_cast<size_t>(lrand48());
    return familyNames_[draw % familyNames_.size()] + givenNames[draw % givenNames.size()];
}

bool NameMgr::IsHaveSensitive(std::string_view text) const {
    return std::ranges::any_of(sensitiveWords_,
                               [&](const std::string& word) { return base::contains(text, word); });
}
