// The telnet client's protocol as a state machine: received bytes in; data chunks and replies out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace corvane::skimmer {

using Bytes = std::vector<std::uint8_t>;

struct TelnetEvent {
    enum class Kind {
        Data,  // a chunk for the data event; never empty
        Send,  // reply bytes for the server
    };
    Kind kind;
    Bytes bytes;
};

// One per connection. Touches no socket, so every behaviour is a matter of byte strings.
class TelnetProtocol {
public:
    // Everything one read brought, and the events in the order they arise. The data bytes of one
    // feed form one chunk, except that a chunk ends just before IAC SB and at IAC EOR; nothing is
    // carried into the next feed but the position inside a command.
    std::vector<TelnetEvent> Feed(std::span<const std::uint8_t> received);

    // From the connection's first IAC on; it decides how SendString escapes what Corvane sends.
    bool ServerSpokeTelnet() const { return spokeTelnet_; }

private:
    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationCommand };

    // Returns what follows the data run and its IAC, if any.
    std::span<const std::uint8_t> TakeData(std::span<const std::uint8_t> received, Bytes& chunk);
    // One byte inside a command or subnegotiation.
    void Step(std::uint8_t byte, Bytes& chunk, std::vector<TelnetEvent>& events);
    void Command(std::uint8_t command, Bytes& chunk, std::vector<TelnetEvent>& events);
    void EndSubnegotiation(std::vector<TelnetEvent>& events);

    State state_ = State::Data;
    std::uint8_t verb_ = 0;  // WILL, WONT, DO or DONT awaiting its option
    // Only the option and the first byte of a subnegotiation decide its answer, so only they are
    // kept: one that never ends costs nothing.
    std::array<std::uint8_t, 2> subnegotiation_{};
    std::size_t subnegotiationLength_ = 0;
    bool spokeTelnet_ = false;
};

// SendString's bytes: codes 0 to 127 as they are, any other as "?"; CR goes out as CR LF until the
// server has spoken telnet on this connection, and as CR alone after.
Bytes SendStringBytes(std::u16string_view text, bool serverSpokeTelnet);

}  // namespace corvane::skimmer
