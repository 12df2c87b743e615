// The entry's state file: no bytes make reading it fail, a state read writes back into a file that
// reads as the same state, any state written reads back as itself, and no cut-off write of it (a
// kill in the middle) reads as a state at all.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/entry_state_file.h"
#include "fuzz_input.h"

namespace corvane::fuzz {
namespace {

void CheckRead(std::string_view bytes) {
    const auto state = app::DecodeEntryState(bytes);
    if (state) FUZZ_CHECK(app::DecodeEntryState(app::EncodeEntryState(*state)) == state);
}

// The input split at each 0xFE byte into the four texts, in turn; the first byte is the flags.
void CheckWritten(std::span<const std::uint8_t> input) {
    app::EntryState state;
    state.closedNormally = (input[0] & 1) != 0;
    state.sequence = input[0] * 0x0101010101010101ull;
    std::size_t field = 0;
    std::size_t start = 1;
    for (std::size_t i = 1; i <= input.size() && field < state.texts.size(); ++i) {
        if (i == input.size() || input[i] == 0xFE) {
            state.texts[field++] = TextOf(input.subspan(start, i - start));
            start = i + 1;
        }
    }
    const std::string bytes = app::EncodeEntryState(state);
    FUZZ_CHECK(app::DecodeEntryState(bytes) == state);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        FUZZ_CHECK(!app::DecodeEntryState(std::string_view(bytes).substr(0, cut)));
    }
}

}  // namespace
}  // namespace corvane::fuzz

// The first byte's lowest bit chooses: the rest read as a state file's bytes, or made into a state
// that is written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    using namespace corvane::fuzz;
    if (size < 1) return 0;
    const std::span<const std::uint8_t> rest(input + 1, size - 1);
    if ((input[0] & 1) == 0) {
        CheckRead(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
    } else if (!rest.empty()) {
        CheckWritten(rest);
    }
    return 0;
}
