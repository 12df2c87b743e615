// The telnet state machine under arbitrary reads: well-formed events, replies only from its table,
// output bounded by each read, and the same bytes out however the stream was cut.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "fuzz_input.h"
#include "skimmer/telnet_protocol.h"

namespace corvane::fuzz {
namespace {

using skimmer::Bytes;
using skimmer::TelnetEvent;
using skimmer::TelnetProtocol;

// Whatever it has read (a subnegotiation that never ends, a flood of IAC), the protocol keeps a
// few bytes of position and nothing on the heap between reads.
static_assert(std::is_trivially_copyable_v<TelnetProtocol> && sizeof(TelnetProtocol) <= 32);

constexpr std::uint8_t kIac = 255, kSb = 250, kSe = 240, kWill = 251, kDont = 254;
constexpr std::uint8_t kTerminalTypeReply[] = {kIac, kSb, 24, 0, 'd', 'u', 'm', 'b', kIac, kSe};

// The smallest subnegotiation that is answered ("IAC SB 24 1 IAC SE") brings 10 bytes back from 6,
// and a read may finish a command the previous one began.
constexpr std::size_t kMostSentPerByte = 2;
constexpr std::size_t kMostSentFromEarlierRead = sizeof(kTerminalTypeReply);

struct Output {
    Bytes data, sent;
    int spokeTelnet = 0;
};

// Every reply is a negotiation answer or the terminal type.
void CheckReplies(std::span<const std::uint8_t> sent) {
    while (!sent.empty()) {
        const std::span<const std::uint8_t> reply(kTerminalTypeReply);
        if (sent.size() >= reply.size() && std::equal(reply.begin(), reply.end(), sent.begin())) {
            sent = sent.subspan(reply.size());
            continue;
        }
        FUZZ_CHECK(sent.size() >= 3 && sent[0] == kIac && sent[1] >= kWill && sent[1] <= kDont);
        sent = sent.subspan(3);
    }
}

// `spoke`: the protocol has seen an IAC, this read's included.
void Take(std::span<const std::uint8_t> read, const std::vector<TelnetEvent>& events, bool spoke, Output& out) {
    if (spoke) out.spokeTelnet = 1;
    std::size_t data = 0, sent = 0;
    for (const auto& event : events) {
        switch (event.kind) {
            case TelnetEvent::Kind::Data:
                FUZZ_CHECK(!event.bytes.empty());
                data += event.bytes.size();
                out.data.insert(out.data.end(), event.bytes.begin(), event.bytes.end());
                break;
            case TelnetEvent::Kind::Send:
                FUZZ_CHECK(!event.bytes.empty() && event.bytes[0] == kIac);
                FUZZ_CHECK(out.spokeTelnet == 1);
                CheckReplies(event.bytes);
                sent += event.bytes.size();
                out.sent.insert(out.sent.end(), event.bytes.begin(), event.bytes.end());
                break;
        }
    }
    FUZZ_CHECK(data <= read.size());
    FUZZ_CHECK(sent <= kMostSentPerByte * read.size() + kMostSentFromEarlierRead);
}

}  // namespace
}  // namespace corvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    using namespace corvane::fuzz;
    const Feeds feeds = CutIntoFeeds(input, size);

    TelnetProtocol whole;
    Output wholeOut;
    const auto wholeEvents = whole.Feed(feeds.payload);
    Take(feeds.payload, wholeEvents, whole.ServerSpokeTelnet(), wholeOut);

    TelnetProtocol cut;
    Output cutOut;
    for (const auto read : feeds.each) {
        const auto cutEvents = cut.Feed(read);
        Take(read, cutEvents, cut.ServerSpokeTelnet(), cutOut);
    }

    // Known once a server sent an IAC, and only then.
    const bool sawIac = std::find(feeds.payload.begin(), feeds.payload.end(), kIac) != feeds.payload.end();
    FUZZ_CHECK(cutOut.spokeTelnet == (sawIac ? 1 : 0));
    // Only the position inside a command outlives a read, so where the reads were cut changes
    // where chunks end, never the bytes.
    FUZZ_CHECK(cutOut.data == wholeOut.data);
    FUZZ_CHECK(cutOut.sent == wholeOut.sent);
    return 0;
}
