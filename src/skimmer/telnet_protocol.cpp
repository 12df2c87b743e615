// The telnet client's protocol as a state machine: received bytes in; data chunks and replies out.
#include "skimmer/telnet_protocol.h"

#include <cstring>
#include <string_view>

namespace corvane::skimmer {
namespace {

enum : std::uint8_t {
    kSe = 240,
    kEor = 239,
    kSb = 250,
    kWill = 251,
    kWont = 252,
    kDo = 253,
    kDont = 254,
    kIac = 255,
};
enum : std::uint8_t { kOptEcho = 1, kOptTerminalType = 24, kOptEndOfRecord = 25 };
enum : std::uint8_t { kTerminalTypeIs = 0, kTerminalTypeSend = 1 };

constexpr int kAnyOption = -1;
constexpr std::string_view kTerminalType = "dumb";

struct NegotiationAnswer {
    std::uint8_t verb;
    int option;  // kAnyOption matches what no earlier row of the verb took
    std::uint8_t answer;
};

// The first matching row answers, every time. Every other option is refused rather than ignored:
// a server may hold back until it hears an answer.
constexpr NegotiationAnswer kNegotiationAnswers[] = {
    {kWill, kOptEcho, kDo},
    {kWill, kOptEndOfRecord, kDo},
    {kWill, kAnyOption, kDont},
    {kWont, kAnyOption, kDont},
    {kDo, kOptEcho, kWill},
    {kDo, kOptTerminalType, kWill},
    {kDo, kAnyOption, kWont},
    {kDont, kAnyOption, kWont},
};

std::uint8_t AnswerTo(std::uint8_t verb, std::uint8_t option) {
    for (const auto& row : kNegotiationAnswers) {
        if (row.verb == verb && (row.option == kAnyOption || row.option == option)) return row.answer;
    }
    return 0;  // every verb has a catch-all row
}

void Emit(std::vector<TelnetEvent>& events, TelnetEvent::Kind kind, Bytes bytes) {
    // Replies that follow one another go out in one write.
    if (kind == TelnetEvent::Kind::Send && !events.empty() && events.back().kind == kind) {
        events.back().bytes.insert(events.back().bytes.end(), bytes.begin(), bytes.end());
        return;
    }
    events.push_back({kind, std::move(bytes)});
}

void EndChunk(Bytes& chunk, std::vector<TelnetEvent>& events) {
    if (chunk.empty()) return;
    events.push_back({TelnetEvent::Kind::Data, std::move(chunk)});
    chunk.clear();
}

}  // namespace

std::vector<TelnetEvent> TelnetProtocol::Feed(std::span<const std::uint8_t> received) {
    std::vector<TelnetEvent> events;
    Bytes chunk;
    while (!received.empty()) {
        if (state_ == State::Data) {
            received = TakeData(received, chunk);
            continue;
        }
        Step(received.front(), chunk, events);
        received = received.subspan(1);
    }
    EndChunk(chunk, events);
    return events;
}

std::span<const std::uint8_t> TelnetProtocol::TakeData(std::span<const std::uint8_t> received, Bytes& chunk) {
    // Data is nearly all a server sends, so it goes over in runs up to the next IAC.
    const auto* iac = static_cast<const std::uint8_t*>(std::memchr(received.data(), kIac, received.size()));
    const std::size_t run = iac ? static_cast<std::size_t>(iac - received.data()) : received.size();
    chunk.insert(chunk.end(), received.begin(), received.begin() + static_cast<std::ptrdiff_t>(run));
    if (!iac) return {};
    spokeTelnet_ = true;
    state_ = State::Command;
    return received.subspan(run + 1);
}

void TelnetProtocol::Step(std::uint8_t byte, Bytes& chunk, std::vector<TelnetEvent>& events) {
    switch (state_) {
        case State::Data: break;  // taken in runs by TakeData
        case State::Command: Command(byte, chunk, events); break;
        case State::Option:
            Emit(events, TelnetEvent::Kind::Send, {kIac, AnswerTo(verb_, byte), byte});
            state_ = State::Data;
            break;
        case State::Subnegotiation:
            if (byte == kIac) {
                state_ = State::SubnegotiationCommand;
                break;
            }
            if (subnegotiationLength_ < subnegotiation_.size()) subnegotiation_[subnegotiationLength_++] = byte;
            break;
        case State::SubnegotiationCommand:
            if (byte == kSe) {
                EndSubnegotiation(events);
                state_ = State::Data;
                break;
            }
            // IAC IAC is a 255 of the content; any other command inside is dropped.
            if (byte == kIac && subnegotiationLength_ < subnegotiation_.size()) {
                subnegotiation_[subnegotiationLength_++] = byte;
            }
            state_ = State::Subnegotiation;
            break;
    }
}

void TelnetProtocol::Command(std::uint8_t command, Bytes& chunk, std::vector<TelnetEvent>& events) {
    state_ = State::Data;
    switch (command) {
        case kIac: chunk.push_back(kIac); break;
        case kWill:
        case kWont:
        case kDo:
        case kDont:
            verb_ = command;
            state_ = State::Option;
            break;
        case kSb:
            EndChunk(chunk, events);
            subnegotiationLength_ = 0;
            state_ = State::Subnegotiation;
            break;
        case kEor: EndChunk(chunk, events); break;
        default: break;  // any other command is taken out of the stream unanswered
    }
}

void TelnetProtocol::EndSubnegotiation(std::vector<TelnetEvent>& events) {
    if (subnegotiationLength_ < 2 || subnegotiation_[0] != kOptTerminalType ||
        subnegotiation_[1] != kTerminalTypeSend) {
        return;
    }
    Bytes reply{kIac, kSb, kOptTerminalType, kTerminalTypeIs};
    for (const char c : kTerminalType) reply.push_back(static_cast<std::uint8_t>(c));
    reply.push_back(kIac);
    reply.push_back(kSe);
    Emit(events, TelnetEvent::Kind::Send, std::move(reply));
}

Bytes SendStringBytes(std::u16string_view text, bool serverSpokeTelnet) {
    Bytes bytes;
    for (const char16_t c : text) {
        bytes.push_back(c < 128 ? static_cast<std::uint8_t>(c) : std::uint8_t{'?'});
        if (c == u'\r' && !serverSpokeTelnet) bytes.push_back('\n');
    }
    return bytes;
}

}  // namespace corvane::skimmer
