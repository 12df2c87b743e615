// Made-up contest traffic as a decoder and a skimmer would deliver it, for feeding the benchmarks.
#include "sample_text.h"

#include <array>
#include <string_view>

namespace bench {

namespace {

// Builds repeatable input for the benchmarks. Each builder starts its own generator from the same
// seed, so a given size yields the same result on each call, whatever was built before. The two
// text builders draw words from one table and break them into lines, while the telnet builder
// repeats one spot line and inserts protocol bytes at fixed line counts.
constexpr std::array<std::u16string_view, 8> kWords = {
    u"CQ", u"TEST", u"DE", u"DL1ABC", u"OK2XYZ", u"5NN", u"TU", u"0T1"};

// A small fixed generator: the same text on every run and every machine.
struct Lcg {
    std::uint32_t state = 12345;
    std::uint32_t Next() {
        state = state * 1103515245u + 12345u;
        // The low bits of this kind of generator repeat quickly, and a remainder by 8 uses only
        // the lowest three: unshifted, the words would cycle every eight draws.
        return state >> 8;
    }
};

}  // namespace

std::u16string DecodedText(std::size_t units) {
    std::u16string text;
    text.reserve(units + 100);
    Lcg random;
    std::size_t lineLength = 0, target = 40;
    while (text.size() < units) {
        const std::u16string_view word = kWords[random.Next() % kWords.size()];
        text += word;
        lineLength += word.size();
        // The backspace is left out of lineLength, so it does not bring the line's end nearer.
        if (random.Next() % 50 == 0) text += u'\b';
        if (lineLength >= target) {
            text += u"\r\n";
            lineLength = 0;
            // The remainder is 0 to 60, giving a target of 20 to 80; the last word may carry a
            // line a few characters past it.
            target = 20 + random.Next() % 61;
        } else {
            text += u' ';
            ++lineLength;
        }
    }
    // The loop stops at or just past the size, so this cut makes it exact and may split a word or
    // a CR LF pair.
    text.resize(units);
    return text;
}

std::u16string PaneText(std::size_t units) {
    std::u16string text;
    text.reserve(units + 100);
    Lcg random;
    std::u16string line;
    while (text.size() < units) {
        line.clear();
        // A line of 35 still takes a space and a word of up to six, so lines run from 36 to 42
        // characters.
        while (line.size() < 36) {
            if (!line.empty()) line += u' ';
            line += kWords[random.Next() % kWords.size()];
        }
        (text += line) += u"\r\n";
    }
    // Not cut to size, so the last line stays whole with its CR LF.
    return text;
}

std::vector<std::uint8_t> TelnetStream(std::size_t bytes) {
    constexpr std::string_view kSpot = "DX de SKIMMER-#:  14025.3  DL1ABC       CW 24 dB 28 WPM CQ      1234Z\r\n";
    constexpr std::array<std::uint8_t, 3> kNegotiation = {255, 251, 1};  // IAC WILL ECHO
    std::vector<std::uint8_t> stream;
    stream.reserve(bytes + kSpot.size());
    for (std::size_t line = 0; stream.size() < bytes; ++line) {
        if (line % 100 == 0) stream.insert(stream.end(), kNegotiation.begin(), kNegotiation.end());
        stream.insert(stream.end(), kSpot.begin(), kSpot.end());
        if (line % 37 == 0) stream.insert(stream.end(), {255, 255});  // IAC IAC: a data byte of 255
    }
    stream.resize(bytes);
    return stream;
}

}  // namespace bench
