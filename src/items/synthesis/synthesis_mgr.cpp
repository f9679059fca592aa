/*
 * Loads the synthesis table once, at construction, and answers from it what a piece becomes and at
 * what price. SynthesisEquip() sends the chosen item's id under the busy indicator; handleResult()
 * shows a hint, passes a success on to the window and lowers the indicator.
 */
#include "items/synthesis/synthesis_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/text_table.h"
#include "items/synthesis/synthesis_layer.h"
#include "net/net_message.h"

namespace {

enum MessageId { kSynthesise = 9011, kResult = 6126 };

constexpr int kSucceeded = 1;
constexpr int kSucceededString = 51303, kFailedString = 51304;
constexpr size_t kFields = 8;

}  // namespace

int SynthesisMgr::SynthesisItem::resultFor(int job, int sex) const {
    if (job < 0 || job > 2) return 0;
    // Each job has two columns, one per sex: job 1 and sex 1 give column 3, the fourth result.
    const int column = 2 * job + sex;
    return column >= 0 && column < static_cast<int>(results.size()) ? results[column] : 0;
}

SynthesisMgr* SynthesisMgr::Inst() {
    return base::singleton<SynthesisMgr>();
}

SynthesisMgr::SynthesisMgr() : NetMgr({{kResult, &SynthesisMgr::handleResult}}) {
    loadTable();
}

// A later line of the same source replaces the earlier; a line short of its eight fields is skipped.
void SynthesisMgr::loadTable() {
    g_loadtxt(dataTablePath("synthesis.txt"), ',', [this](const base::Fields& fields) {
        if (fields.size() < kFields) return;
        SynthesisItem item{.sourceTypeId = fields.number(0), .price = fields.number(7)};
        // Field 0 is the source type, 1 to 6 are the results and 7 is the price, so results[3]
        // comes from field 4.
        for (size_t i = 0; i < item.results.size(); ++i) item.results[i] = fields.number(i + 1);
        table_[item.sourceTypeId] = item;
    });
}

SynthesisLayer* SynthesisMgr::CreateSynthesisLayer() {
    return window_.open(UILayerType::Synthesis, [this] { CloseSynthesisLayer(); });
}

void SynthesisMgr::CloseSynthesisLayer() {
    window_.close();
}

SynthesisLayer* SynthesisMgr::layer() const {
    return window_.get();
}

void SynthesisMgr::SynthesisEquip(int itemId) {
    if (!connection()) return;
    SendMsg(kSynthesise, itemId);
    LoadingMgr::Inst()->SetLoading();
}

const SynthesisMgr::SynthesisItem* SynthesisMgr::rule(int sourceTypeId) const {
    const auto found = table_.find(sourceTypeId);
    // Points into the map, which only the constructor fills, so the pointer holds as long as the
    // manager lives.
    return found == table_.end() ? nullptr : &found->second;
}

int SynthesisMgr::handleResult(const netMessage& message) {
    if (message.recog() == kSucceeded) {
        showHint(tr(kSucceededString));
        // The window may have been closed since the request; the hint is shown either way.
        if (window_) window_->HindleResult(kSucceeded);
    } else {
        showHint(tr(kFailedString));
    }
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}
