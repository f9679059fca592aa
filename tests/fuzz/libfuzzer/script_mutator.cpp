/*
 * Changes a parsed script step by step, so that the result can be written out as a script again. A
 * change works its way down: from the list of steps to one step, then to its numbers or its body,
 * then to one record, and last to a decimal number or raw bytes. Choices made here come from one
 * generator through below(), so adding or reordering a draw changes what a given seed produces.
 */
#include "fuzz/libfuzzer/script_mutator.h"

#include <cstring>

#include "activity/script/script_protocol.h"
#include "base/bytes.h"
#include "base/text.h"

namespace fuzz {
namespace {

using harness::Step;

// Short scripts keep the fuzzer fast.
constexpr size_t kMaxSteps = 32;
constexpr size_t kMaxChanges = 6;
constexpr size_t kMaxGrowth = 128;
constexpr std::string_view kDigits = "0123456789";
// INT32_MAX is listed twice, so it comes up 2 times in 13.
constexpr std::array kEdges{
    -1, 0, 1, 255, 256, 1000 /* the hero */, 32767, 65535, 100'000, 1 << 30, INT32_MAX, INT32_MAX, INT32_MIN};

}  // namespace

// `messageIds` must not be empty: newStep() takes a remainder by its size. `scriptRoutes` may be,
// and events then keep the numbers they have.
ScriptMutator::ScriptMutator(unsigned seed, std::vector<int> messageIds,
                             std::vector<ScriptRouteKey> scriptRoutes, MutateBytes mutateBytes)
    : random_(seed),
      messageIds_(std::move(messageIds)),
      scriptRoutes_(std::move(scriptRoutes)),
      mutateBytes_(mutateBytes) {}

// Opening its windows is most of an input's cost, so each makes several changes at once.
void ScriptMutator::mutate(harness::Script& script) {
    for (size_t changes = 1 + below(kMaxChanges); changes > 0; --changes) {
        const auto insert = [&](Step step) {
            script.insert(script.begin() + static_cast<int>(below(script.size() + 1)), std::move(step));
        };
        // An empty script can only gain a step, as the other branches would take a remainder by
        // zero. Otherwise, out of 8: 2 insert a new step, 2 a changed copy, 3 change one in place,
        // 1 removes one.
        const size_t choice = script.empty() ? 0 : below(8);
        if (choice < 2) {
            insert(newStep());
        } else if (choice < 4) {
            Step copy = script[below(script.size())];
            mutateStep(copy);
            insert(std::move(copy));
        } else if (choice < 7) {
            mutateStep(script[below(script.size())]);
        } else {
            script.erase(script.begin() + static_cast<int>(below(script.size())));
        }
    }
    if (script.size() > kMaxSteps) script.resize(kMaxSteps);
}

Step ScriptMutator::newStep() {
    const auto number = [this](size_t bound) { return static_cast<int>(below(bound)); };
    // Out of 32: 1 draw, 2 waits, 2 taps, 1 typed text, 10 picks and 16 messages.
    const size_t choice = below(32);
    if (choice == 0) return {Step::kDraw};
    if (choice < 3) return {Step::kWait, {number(12'000)}};
    if (choice < 5) return {Step::kTap, {number(1136), number(640)}};
    if (choice < 6) return {Step::kType, {}, std::to_string(kEdges[below(kEdges.size())])};
    if (choice < 16) return {Step::kPick, {number(48)}};
    Step message{Step::kMessage, {messageIds_[below(messageIds_.size())], number(4)}};
    if (message.numbers[0] == script::kEvent) takeARoute(message);
    for (size_t changes = below(4); changes > 0; --changes) mutateStep(message);
    return message;
}

void ScriptMutator::mutateStep(Step& step) {
    if (step.verb == Step::kType) return mutateRecord(step.text);
    // Replaced whole, perhaps by another verb. This cannot recurse without end, since newStep()
    // calls back only with messages.
    if (step.verb != Step::kMessage) return void(step = newStep());
    const size_t choice = below(16);
    if (choice == 0) {
        step.numbers[0] = messageIds_[below(messageIds_.size())];
    } else if (choice == 1 && step.numbers[0] == script::kEvent) {
        takeARoute(step);
    } else if (choice < (step.text.empty() ? 14 : 6)) {
        // Skips the id at index 0, which is only ever taken from the known ids.
        mutateNumber(step.numbers[1 + below(step.numbers.size() - 1)]);
    } else {
        mutateBody(step.text);
    }
}

// Its body must not be empty either.
void ScriptMutator::takeARoute(Step& event) {
    if (scriptRoutes_.empty()) return;
    const ScriptRouteKey& route = scriptRoutes_[below(scriptRoutes_.size())];
    event.numbers[1] = route.recog;
    if (route.param1) event.numbers[2] = *route.param1;
    if (event.text.empty()) event.text = std::to_string(below(8));
}

void ScriptMutator::mutateNumber(int& number) {
    const size_t choice = below(4);
    if (choice < 2) {
        number = kEdges[below(kEdges.size())];
    } else if (choice == 2) {
        // From -4 to 19. The cast comes before the subtraction, which would wrap round in size_t.
        number = static_cast<int>(below(24)) - 4;
    } else {
        std::string bytes = base::ByteWriter().i32(number).str();
        mutateBytes_(bytes, bytes.size());
        number = base::ByteReader(bytes).i32();
    }
}

// A record list stays well formed, as the connection's decoders would leave it.
void ScriptMutator::mutateBody(std::string& body) {
    const auto list = base::readRecordList(body);
    if (!list || list->empty()) return mutateRecord(body);

    std::vector<std::string> records(list->begin(), list->end());
    if (below(4) == 0) records.push_back(records[below(records.size())]);
    mutateRecord(records[below(records.size())]);
    // Rebuilt from the start, so that the count and each length match the changed records.
    base::ByteWriter out;
    out.u16(records.size());
    for (const auto& record : records) out.u32(record.size()).bytes(record);
    body = out.str();
}

void ScriptMutator::mutateRecord(std::string& record) {
    const size_t choice = below(5);
    if (choice == 4) {
        saturate(record);
    } else if (choice == 0 && record.size() >= sizeof(int)) {
        const int edge = kEdges[below(kEdges.size())];
        // In a record of 10 bytes the offset is 0 to 6, so the four bytes always fit. It may be
        // unaligned, hence memcpy.
        std::memcpy(&record[below(record.size() - sizeof edge + 1)], &edge, sizeof edge);
    } else if (choice == 1 && record.find_first_of(kDigits) != std::string::npos) {
        mutateDecimal(record);
    } else {
        mutateBytes_(record, record.size() + kMaxGrowth);
    }
}

// Sums and products overflow only when several of their terms are extreme at once.
void ScriptMutator::saturate(std::string& record) {
    // A zero byte marks the record as binary. It then keeps its size, and a run of up to 31 bytes
    // becomes 7f, 80 or ff: as 32-bit integers, a huge positive number, a huge negative one, or
    // -1.
    if (base::contains(record, std::string(1, '\0'))) {
        const size_t begin = below(record.size());
        const size_t length = std::min(record.size() - begin, 4 + below(28));
        record.replace(begin, length, length, "\x7f\x80\xff"[below(3)]);
        return;
    }
    for (size_t at = 0; (at = record.find_first_of(kDigits, at)) != std::string::npos;) {
        const size_t length = record.find_first_not_of(kDigits, at) - at;
        if (below(2) == 0) record.replace(at, length, std::to_string(below(3) > 0 ? INT32_MAX : INT32_MIN));
        // Steps over a minus sign just written. From `at` itself the search would stop at that
        // sign, and the loop would meet the same number again.
        at = record.find_first_not_of(kDigits, at + 1);
    }
}

// `text` has a digit.
void ScriptMutator::mutateDecimal(std::string& text) {
    size_t begin = text.find_first_of(kDigits, below(text.size()));
    if (begin == std::string::npos) begin = text.find_first_of(kDigits);
    // Back to the start of the digits: in "Lv12/30", a hit on the 2 at index 3 gives 2, and so the
    // number 12. With nothing but digits before it, npos + 1 wraps to 0.
    begin = text.find_last_not_of(kDigits, begin) + 1;
    const size_t length = text.find_first_not_of(kDigits, begin) - begin;
    int number = base::toInt(text.substr(begin, length));
    mutateNumber(number);
    text.replace(begin, length, std::to_string(number));
}

}  // namespace fuzz
