// The telnet protocol as golden transcripts: the bytes of each read in, the events out, compared whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_transcript.h"
#include "skimmer/telnet_protocol.h"

namespace corvane::skimmer {
namespace {

using transcript::Scenario;

// The transcripts' notation, in inputs and answers alike, with the telnet bytes by name (IAC, WILL,
// SB, ...).
const transcript::ByteNames kNames = {
    {"EOR", 239}, {"SE", 240}, {"NOP", 241}, {"SB", 250}, {"WILL", 251},
    {"WONT", 252}, {"DO", 253}, {"DONT", 254}, {"IAC", 255},
};

// Lets the hand-written tests below spell their input in the same notation as the scenario table,
// so {IAC} there is the single byte 255.
Bytes Parse(const std::string& notation) { return transcript::Parse(notation, kNames); }

// Printable ASCII stands for itself and any other byte becomes a braced token: the bytes 97, 255,
// 1 come out as a{IAC}{1}. The brace, the bar and the quote are printable but are braced too,
// because a transcript uses them to open a token, to part the reads and to enclose an event's
// bytes.
std::string Render(const Bytes& bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) {
        if (b >= 32 && b < 127 && b != '{' && b != '|' && b != '"') {
            text += static_cast<char>(b);
            continue;
        }
        std::string token = std::to_string(b);
        // A byte found in the table swaps its number for the name. Others keep the decimal form,
        // so 249 stays {249}.
        for (const auto& [name, value] : kNames) {
            if (value == b) token = name;
        }
        text += "{" + token + "}";
    }
    return text;
}

// "telnet" first when this feed brought the connection's first IAC.
std::string Render(const std::vector<TelnetEvent>& events, bool firstIac = false) {
    // The marker joins the same comma-separated list as the events, so a read that brings the
    // first IAC and no event renders as just "telnet", and one that brings neither as an empty
    // string.
    std::string text = firstIac ? "telnet" : "";
    for (const auto& event : events) {
        if (!text.empty()) text += ", ";
        // There is no default, so a new event kind needs its own case here or its content would be
        // absent from the transcripts.
        switch (event.kind) {
            case TelnetEvent::Kind::Data: text += "data \"" + Render(event.bytes) + "\""; break;
            case TelnetEvent::Kind::Send: text += "send \"" + Render(event.bytes) + "\""; break;
        }
    }
    return text;
}

// Feeds each read to a fresh connection's protocol.
std::string Transcript(const std::string& reads) {
    // One protocol serves all reads of a scenario, captured by reference. That is what lets a
    // sequence cut by a read boundary be finished by the next read.
    TelnetProtocol protocol;
    return transcript::Transcript(reads, kNames, [&](const Bytes& bytes) {
        // The flag has to be taken before Feed. Afterwards a connection that has just met its
        // first IAC looks the same as one that met it reads ago.
        const bool spokeBefore = protocol.ServerSpokeTelnet();
        const auto events = protocol.Feed(bytes);
        return Render(events, !spokeBefore && protocol.ServerSpokeTelnet());
    });
}

// Each row holds a name, the reads and the expected answers, with a bar between reads on both
// sides. A read that yields nothing still keeps its place: in "iac | verb | option" the first read
// gives "ab", the second only brings DO and leaves a blank, and the third completes the command,
// so its answer comes out ahead of "cd".
const Scenario kScenarios[] = {
    // Every row of the answer table.
    {"will echo", "{IAC}{WILL}{1}", "telnet, send \"{IAC}{DO}{1}\""},
    {"will end-of-record", "{IAC}{WILL}{25}", "telnet, send \"{IAC}{DO}{25}\""},
    {"will other", "{IAC}{WILL}{3}", "telnet, send \"{IAC}{DONT}{3}\""},
    {"wont echo", "{IAC}{WONT}{1}", "telnet, send \"{IAC}{DONT}{1}\""},
    {"wont other", "{IAC}{WONT}{3}", "telnet, send \"{IAC}{DONT}{3}\""},
    {"do echo", "{IAC}{DO}{1}", "telnet, send \"{IAC}{WILL}{1}\""},
    {"do terminal type", "{IAC}{DO}{24}", "telnet, send \"{IAC}{WILL}{24}\""},
    {"do other", "{IAC}{DO}{31}", "telnet, send \"{IAC}{WONT}{31}\""},
    {"do end-of-record", "{IAC}{DO}{25}", "telnet, send \"{IAC}{WONT}{25}\""},
    {"dont terminal type", "{IAC}{DONT}{24}", "telnet, send \"{IAC}{WONT}{24}\""},
    {"dont echo", "{IAC}{DONT}{1}", "telnet, send \"{IAC}{WONT}{1}\""},
    {"terminal type send", "{IAC}{SB}{24}{1}{IAC}{SE}", "telnet, send \"{IAC}{SB}{24}{0}dumb{IAC}{SE}\""},
    {"terminal type send with more content", "{IAC}{SB}{24}{1}xyz{IAC}{SE}",
     "telnet, send \"{IAC}{SB}{24}{0}dumb{IAC}{SE}\""},
    {"terminal type is", "{IAC}{SB}{24}{0}vt100{IAC}{SE}", "telnet"},
    {"other subnegotiation", "{IAC}{SB}{31}{0}{80}{0}{24}{IAC}{SE}", "telnet"},
    {"empty subnegotiation", "{IAC}{SB}{IAC}{SE}x", "telnet, data \"x\""},
    {"iac iac", "a{IAC}{IAC}b", "telnet, data \"a{IAC}b\""},
    {"iac iac twice in a row", "{IAC}{IAC}{IAC}{IAC}", "telnet, data \"{IAC}{IAC}\""},
    {"other commands dropped", "a{IAC}{NOP}b{IAC}{0}c{IAC}{SE}d{IAC}{249}e", "telnet, data \"abcde\""},
    // Asked again, answered again; answers in a row go out together.
    {"repeated negotiation", "{IAC}{WILL}{1}{IAC}{DO}{24}{IAC}{WILL}{1}",
     "telnet, send \"{IAC}{DO}{1}{IAC}{WILL}{24}{IAC}{DO}{1}\""},

    // Chunks.
    {"plain data", "Welcome{13}{10}", "data \"Welcome{13}{10}\""},
    {"bytes above 127 are data", "{128}{200}{238}", "data \"{128}{200}{238}\""},
    {"empty read", "", ""},
    {"data around a negotiation is one chunk", "ab{IAC}{DO}{24}cd", "telnet, send \"{IAC}{WILL}{24}\", data \"abcd\""},
    {"end of record ends a chunk", "one{IAC}{EOR}two{IAC}{EOR}", "telnet, data \"one\", data \"two\""},
    {"subnegotiation ends a chunk", "one{IAC}{SB}{24}{1}{IAC}{SE}two",
     "telnet, data \"one\", send \"{IAC}{SB}{24}{0}dumb{IAC}{SE}\", data \"two\""},
    {"each read is its own chunk", "TO ALL|DE SKIMMER", "data \"TO ALL\" | data \"DE SKIMMER\""},
    {"only the first iac speaks telnet", "{IAC}{NOP}|{IAC}{NOP}a", "telnet | data \"a\""},

    // Sequences split across reads.
    {"iac | verb | option", "ab{IAC}|{DO}|{24}cd", "telnet, data \"ab\" |  | send \"{IAC}{WILL}{24}\", data \"cd\""},
    {"iac | iac", "a{IAC}|{IAC}b", "telnet, data \"a\" | data \"{IAC}b\""},
    {"iac iac ending a read", "ab{IAC}{IAC}|cd", "telnet, data \"ab{IAC}\" | data \"cd\""},
    {"iac iac starting a read", "ab|{IAC}{IAC}cd", "data \"ab\" | telnet, data \"{IAC}cd\""},
    {"a read of a lone iac", "ab|{IAC}|{IAC}", "data \"ab\" | telnet | data \"{IAC}\""},
    {"subnegotiation over three reads", "{IAC}{SB}{24}|{1}{IAC}|{SE}x",
     "telnet |  | send \"{IAC}{SB}{24}{0}dumb{IAC}{SE}\", data \"x\""},
    {"iac | sb", "a{IAC}|{SB}{24}{1}{IAC}{SE}", "telnet, data \"a\" | send \"{IAC}{SB}{24}{0}dumb{IAC}{SE}\""},

    // A subnegotiation swallows everything up to IAC SE.
    {"subnegotiation without end", "x{IAC}{SB}{24}{1}Welcome{13}{10}|TO ALL DE SKIMMER", "telnet, data \"x\" | "},
    {"subnegotiation ended reads later", "{IAC}{SB}{24}{1}lost|lost too{IAC}{SE}after",
     "telnet | send \"{IAC}{SB}{24}{0}dumb{IAC}{SE}\", data \"after\""},
    {"iac iac inside a subnegotiation is content", "{IAC}{SB}{IAC}{IAC}{1}{IAC}{SE}", "telnet"},
    {"other commands inside a subnegotiation are dropped", "{IAC}{SB}{24}{IAC}{NOP}{1}{IAC}{SE}",
     "telnet, send \"{IAC}{SB}{24}{0}dumb{IAC}{SE}\""},
    {"se alone inside a subnegotiation is content", "{IAC}{SB}{24}{SE}{IAC}{SE}", "telnet"},
};

TEST(TelnetProtocol, GoldenTranscripts) {
    for (const auto& scenario : kScenarios) {
        // Every scenario starts from a new protocol, so rows can be added or reordered freely. A
        // mismatch names its row and the loop goes on to the rest.
        EXPECT_EQ(Transcript(scenario.reads), scenario.transcript) << scenario.name;
    }
}

TEST(TelnetProtocol, ServerSpokeTelnetFromTheFirstIac) {
    TelnetProtocol protocol;
    protocol.Feed(Parse("Welcome"));
    EXPECT_FALSE(protocol.ServerSpokeTelnet());
    protocol.Feed(Parse("x{IAC}"));  // even before its command has arrived
    EXPECT_TRUE(protocol.ServerSpokeTelnet());
}

// Inputs no server should send still cost no more than the read that brought them.
TEST(TelnetProtocol, HostileInputIsHandedOnOrDropped) {
    // The three parts share this protocol and depend on their order: each must leave no unfinished
    // sequence behind, or the next part would begin in the middle of one.
    TelnetProtocol protocol;
    const Bytes megabytes(1 << 20, 'x');  // no line break anywhere
    auto events = protocol.Feed(megabytes);
    // An ASSERT, since the next line indexes the first event and must not run without one.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].bytes.size(), megabytes.size());
    EXPECT_EQ(Render(protocol.Feed(Parse("y"))), "data \"y\"");  // nothing was carried over

    // 1,048,577 bytes make 524,288 pairs with one IAC left over. Each pair yields a single 255,
    // hence the 1 << 19 expected below.
    const Bytes iacs((1 << 20) + 1, 255);  // pairs are data; the odd one waits for its command
    events = protocol.Feed(iacs);
    EXPECT_TRUE(protocol.ServerSpokeTelnet());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].bytes, Bytes(1 << 19, 255));
    // The leftover IAC takes NOP as its command and both vanish. Had it been forgotten between the
    // reads, the NOP byte would show up as data in front of the z.
    EXPECT_EQ(Render(protocol.Feed(Parse("{NOP}z"))), "data \"z\"");

    protocol.Feed(Parse("{IAC}{SB}{24}{1}"));  // a subnegotiation that goes on and on
    // Four reads of a megabyte each fall inside the open subnegotiation and give no event at all.
    // The closing IAC SE still gets the terminal type answer, which rests on the 24 and 1 that
    // opened the content.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(protocol.Feed(megabytes).empty());
    EXPECT_EQ(Render(protocol.Feed(Parse("{IAC}{SE}ok"))), "send \"{IAC}{SB}{24}{0}dumb{IAC}{SE}\", data \"ok\"");
}

// Without telnet each CR goes out as CR LF, and with it a CR stays alone; a LF is passed on
// unchanged either way. So two CRs make four bytes in the first case and two in the second.
TEST(SendStringBytes, CarriageReturnFollowsTheServer) {
    struct Case {
        std::u16string text;
        bool telnet;
        std::string wire;
    };
    // In the non-ASCII row 0x7f is the last value kept as it is, and each of the four units above
    // it becomes one question mark. A hex escape takes in all the hex digits that follow, so
    // \x20ac is a single unit.
    const Case cases[] = {
        {u"Q0QQ\r\n", false, "Q0QQ\r\n\n"},  // CR LF for the CR, then the LF itself
        {u"Q0QQ\r\n", true, "Q0QQ\r\n"},
        {u"\r\r", false, "\r\n\r\n"},
        {u"\r\r", true, "\r\r"},
        {u"\n", false, "\n"},
        {u"\x7f\x80\xe9\x20ac\xfffd", true, "\x7f????"},
        {u"\xd83d\xde00", true, "??"},  // each unit of a surrogate pair
        {u"", false, ""},
    };
    for (const auto& c : cases) {
        // The expected text is turned into bytes first, so the comparison covers length and
        // content exactly, the empty case included.
        EXPECT_EQ(SendStringBytes(c.text, c.telnet), Bytes(c.wire.begin(), c.wire.end())) << c.wire;
    }
}

}  // namespace
}  // namespace corvane::skimmer
