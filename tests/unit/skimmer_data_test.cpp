// CW Skimmer's data read as lines, as transcripts: the bytes of each read in, what each read asks for out.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "byte_transcript.h"
#include "skimmer/skimmer_data.h"

namespace corvane::skimmer {
namespace {

using transcript::Bytes;
using transcript::Scenario;

// The transcripts' notation, with the line ends by name: {CR}, {LF}.
const transcript::ByteNames kNames = {{"CR", '\r'}, {"LF", '\n'}};

Bytes Parse(const std::string& notation) { return transcript::Parse(notation, kNames); }

std::string Render(const SkimmerNews& news) {
    std::string text;
    if (news.logins > 0) text = "login x" + std::to_string(news.logins);
    if (news.click) {
        if (!text.empty()) text += ", ";
        text += "click \"";
        for (const char16_t c : *news.click) {
            text += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : "{U+" + std::to_string(c) + "}";
        }
        text += "\"";
    }
    return text.empty() ? "-" : text;
}

// Each read goes to one fresh reader, and what it asks for is taken after it.
std::string Transcript(const std::string& reads) {
    SkimmerLineReader reader;
    return transcript::Transcript(reads, kNames, [&](const Bytes& bytes) {
        reader.Read(bytes);
        return Render(reader.TakeNews());
    });
}

const Scenario kScenarios[] = {
    // One click line.
    {"click", "TO ALL DE SKIMMER 1234Z : Clicked on \"DL1ABC\"{CR}{LF}", "click \"DL1ABC\""},
    {"prefix with a to z folded", "To ALL de SKIMMER \"5NN\"{CR}{LF}", "click \"5NN\""},
    {"lower-case prefix", "to all de skimmer \"k1abc\"", "click \"k1abc\""},
    {"picked text as received", "TO ALL DE SKIMMER: spotted \" dl1abc/p \" 7012.3{CR}{LF}", "click \" dl1abc/p \""},
    {"bytes above 127", "TO ALL DE SKIMMER \"D{233}L{128}\"", "click \"D{U+65533}L{U+65533}\""},
    {"the first pair of quotes", "TO ALL DE SKIMMER \"A1A\" \"B2B\"{CR}{LF}", "click \"A1A\""},
    {"empty quotes", "TO ALL DE SKIMMER \"\" \"X1X\"{CR}{LF}", "-"},
    {"no quote", "TO ALL DE SKIMMER X1X{CR}{LF}", "-"},
    {"no closing quote", "TO ALL DE SKIMMER \"X1X{CR}{LF}", "-"},
    {"closing quote on the next line", "TO ALL DE SKIMMER \"DL1{CR}{LF}ABC\"{CR}{LF}", "-"},
    {"blank before the prefix", " TO ALL DE SKIMMER \"X1X\"{CR}{LF}", "-"},
    {"prefix inside a line", "DX de TO ALL DE SKIMMER \"X1X\"{CR}{LF}", "-"},
    {"prefix with another letter", "TO ALL DE SKIMMEX \"X1X\"{CR}{LF}", "-"},

    // Glued: a click wherever it starts a line; the last one of a read counts.
    {"after a spot line", "DX de Q1AA: 7012.3 QQ9QQ CW{CR}{LF}TO ALL DE SKIMMER \"X1X\"{CR}{LF}", "click \"X1X\""},
    {"line ends CR, LF, CR LF, LF CR",
     "x{CR}TO ALL DE SKIMMER \"A\"{CR}|x{LF}TO ALL DE SKIMMER \"B\"{LF}|x{CR}{LF}TO ALL DE SKIMMER \"C\"{CR}{LF}|"
     "x{LF}{CR}TO ALL DE SKIMMER \"D\"",
     "click \"A\" | click \"B\" | click \"C\" | click \"D\""},
    // CR NUL is a telnet server's bare CR: the NUL belongs to the line end, also in the next read.
    {"line end CR NUL", "x{CR}{0}TO ALL DE SKIMMER \"A\"{CR}{0}", "click \"A\""},
    {"CR NUL split", "x{CR}|{0}TO ALL DE SKIMMER \"A\"", "- | click \"A\""},
    {"CR, an empty read, NUL", "x{CR}||{0}TO ALL DE SKIMMER \"A\"", "- | - | click \"A\""},
    {"a NUL after the line end's NUL is data", "x{CR}{0}{0}TO ALL DE SKIMMER \"A\"", "-"},
    {"a NUL that follows no CR is data", "x{LF}{0}TO ALL DE SKIMMER \"A\"|{0}TO ALL DE SKIMMER \"B\"", "- | -"},
    {"several clicks in one read", "TO ALL DE SKIMMER \"A\"{CR}{LF}TO ALL DE SKIMMER \"B\"{CR}{LF}DX de Q1AA{CR}{LF}",
     "click \"B\""},
    {"the last click completed in a read",
     "TO ALL DE SKIMMER \"A\"{CR}{LF}TO ALL DE SKIMMER \"B|\"{CR}{LF}TO ALL DE SKIMMER \"C\"{CR}{LF}",
     "click \"A\" | click \"C\""},

    // Split: a line is judged as far as it has arrived, and counts once.
    {"prefix split", "TO ALL DE SKI|MMER \"A\"{CR}{LF}", "- | click \"A\""},
    {"picked text split", "TO ALL DE SKIMMER \"QQ|9QQ\"", "- | click \"QQ9QQ\""},
    {"click before its line end", "TO ALL DE SKIMMER \"A\"|{CR}{LF}", "click \"A\" | -"},
    {"click before the rest of its line", "TO ALL DE SKIMMER \"A\"| \"B\" 7012.3|{CR}|{LF}", "click \"A\" | - | - | -"},
    {"the next line counts again", "TO ALL DE SKIMMER \"A\"|{CR}{LF}TO ALL DE SKIMMER \"A\"{CR}{LF}",
     "click \"A\" | click \"A\""},
    {"line end split from its line", "DX de Q1AA{CR}|{LF}TO ALL DE SKIMMER \"A\"", "- | click \"A\""},

    // Greetings.
    {"greeting", "Welcome to CW Skimmer{CR}{LF}", "login x1"},
    {"greeting without a line end", "Welcome to CW Skimmer.{CR}{LF}Please enter your callsign: ", "login x1"},
    {"prompt's line end later", "Welcome, enter your callsign: |{CR}{LF}", "login x1 | -"},
    {"greeting split", "Wel|come{CR}{LF}", "- | login x1"},
    {"greeting split three ways", "W|elco|me", "- | - | login x1"},
    {"lower-case greeting", "welcome to CW Skimmer{CR}{LF}", "-"},
    {"marker twice in one line", "Welcome, Welcome{CR}{LF}", "login x1"},
    {"each greeting line answered", "Welcome{CR}{LF}Welcome{CR}{LF}|Welcome{CR}{LF}", "login x2 | login x1"},
    {"a greeting flood owes a few logins",
     "Welcome{LF}Welcome{LF}Welcome{LF}Welcome{LF}Welcome{LF}Welcome{LF}Welcome{LF}", "login x4"},
    {"greeting and click lines", "TO ALL DE SKIMMER \"X1X\"{CR}{LF}Welcome{CR}{LF}", "login x1, click \"X1X\""},
    {"greeting in the click's line", "TO ALL DE SKIMMER \"X1X\" Welcome{CR}{LF}", "login x1"},
    {"greeting after the click arrived", "TO ALL DE SKIMMER \"X1X\" |Welcome{CR}{LF}", "click \"X1X\" | login x1"},

    // Over-long lines, dropped whole; a line of exactly the limit still counts.
    {"line at the limit", "TO ALL DE SKIMMER \"A\"{pad 4075}{CR}{LF}", "click \"A\""},
    {"line over the limit", "TO ALL DE SKIMMER \"A\"{pad 4076}{CR}{LF}", "-"},
    {"greeting in a line over the limit", "Welcome{pad 4090}", "-"},
    {"the rest of a long line is no new line", "{pad 4097}TO ALL DE SKIMMER \"A\"{CR}{LF}", "-"},
    {"nor is the next read", "{pad 4097}|TO ALL DE SKIMMER \"A\"{CR}{LF}", "- | -"},
    {"long line over three reads", "{pad 4000}|{pad 200}Welcome TO ALL DE SKIMMER \"A\"|{CR}{LF}TO ALL DE SKIMMER \"B\"",
     "- | - | click \"B\""},
    {"a click judged before its line grew too long", "TO ALL DE SKIMMER \"A\"|{pad 5000}{CR}{LF}", "click \"A\" | -"},
    {"empty reads", "||TO ALL DE SKIMMER \"A\"|", "- | - | click \"A\" | -"},
};

TEST(SkimmerLineReader, Transcripts) {
    for (const auto& scenario : kScenarios) {
        EXPECT_EQ(Transcript(scenario.reads), scenario.transcript) << scenario.name;
    }
}

// However TCP cuts a stream, every greeting is answered once and its one click pops up once.
TEST(SkimmerLineReader, AStreamCutAtAnyTwoPoints) {
    for (const std::string end : {"{CR}{LF}", "{CR}", "{LF}", "{CR}{0}"}) {
        const Bytes stream = Parse("DX de Q1AA: 7012.3 QQ9QQ CW" + end + "Welcome to CW Skimmer" + end +
                                   "DX de Q1AA: 7014.1 Q0XYZ CW" + end + "To ALL de SKIMMER 1234Z : Clicked on \"Q3ZX/P\"" +
                                   end + "DX de Q1AA: 7009.9 QX7KL CW" + end);
        for (std::size_t first = 0; first <= stream.size(); ++first) {
            for (std::size_t second = first; second <= stream.size(); ++second) {
                SkimmerLineReader reader;
                int logins = 0;
                std::vector<std::u16string> clicks;
                const std::pair<std::size_t, std::size_t> reads[] = {{0, first}, {first, second}, {second, stream.size()}};
                for (const auto& [from, to] : reads) {
                    reader.Read(std::span(stream).subspan(from, to - from));
                    auto news = reader.TakeNews();
                    logins += news.logins;
                    if (news.click) clicks.push_back(*news.click);
                }
                EXPECT_EQ(logins, 1) << end << " cut at " << first << " and " << second;
                EXPECT_EQ(clicks, std::vector<std::u16string>{u"Q3ZX/P"}) << end << " cut at " << first << " and " << second;
            }
        }
    }
}

// What waits untaken (while the popup is open) holds the latest click and no more than a line.
TEST(SkimmerLineReader, NewsWaitsUntilTakenAndTheLatestClickWins) {
    SkimmerLineReader reader;
    EXPECT_FALSE(reader.HasNews());
    reader.Read(Parse("TO ALL DE SKIMMER \"A\"{CR}{LF}Welcome"));
    EXPECT_TRUE(reader.HasNews());
    const Bytes spots = Parse("DX de Q1AA: 7012.3 QQ9QQ CW{CR}{LF}");
    for (int i = 0; i < 10000; ++i) reader.Read(spots);
    reader.Read(Parse("TO ALL DE SKIMMER \"B\"{CR}{LF}TO ALL DE SKI"));
    reader.Read(Parse("MMER \"C\"{pad 3000}"));  // no line end yet
    reader.Read(Bytes(1 << 20, 'x'));             // an endless line: dropped with the line it ends
    EXPECT_EQ(Render(reader.TakeNews()), "login x1, click \"C\"");
    EXPECT_FALSE(reader.HasNews());
    reader.Read(Parse("TO ALL DE SKIMMER \"D\"{CR}{LF}"));
    EXPECT_EQ(Render(reader.TakeNews()), "-") << "the rest of the dropped line was read as a new line";
}

// The login answers a prompt that has no line end ("Please enter your callsign: "): what the server
// sends after it starts a line of its own, so a click sent at once is read.
TEST(SkimmerLineReader, TheLoginEndsThePromptsLine) {
    struct Case {
        const char* name;
        std::string prompt;
        std::string next;
        std::string news;
    };
    const Case cases[] = {
        {"prompt", "Welcome to CW Skimmer.{CR}{LF}Please enter your callsign: ", "TO ALL DE SKIMMER \"A\"{CR}{LF}",
         "click \"A\""},
        {"prompt of an over-long line", "Welcome{CR}{LF}{pad 5000}", "TO ALL DE SKIMMER \"A\"", "click \"A\""},
        {"prompt's CR NUL after the login", "Welcome: {CR}", "{0}TO ALL DE SKIMMER \"A\"", "click \"A\""},
        {"a click cut short before the login goes on", "Welcome{CR}{LF}To ALL de SKI", "MMER \"A\"", "click \"A\""},
        {"so does a click cut short after its prefix", "Welcome{CR}{LF}TO ALL DE SKIMMER \"A", "B\"", "click \"AB\""},
        {"an empty line stays empty", "Welcome{CR}{LF}", "TO ALL DE SKIMMER \"A\"", "click \"A\""},
        {"a greeting after the login is a line of its own", "Welcome, your callsign: ", "Welcome again", "login x1"},
    };
    for (const auto& c : cases) {
        SkimmerLineReader reader;
        reader.Read(Parse(c.prompt));
        reader.TakeNews();
        reader.EndLineAtLogin();
        reader.Read(Parse(c.next));
        EXPECT_EQ(Render(reader.TakeNews()), c.news) << c.name;
    }
}

}  // namespace
}  // namespace corvane::skimmer
