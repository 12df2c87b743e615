// Transcripts of a byte stream read in pieces: the reads written as text, what each read brought out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corvane::transcript {

using Bytes = std::vector<std::uint8_t>;
using ByteNames = std::map<std::string, std::uint8_t>;

// Printable ASCII as itself; any other byte in braces, by one of `names` or by its decimal value;
// {pad N} for N dots, to reach a length.
inline Bytes Parse(const std::string& notation, const ByteNames& names) {
    Bytes bytes;
    for (std::size_t i = 0; i < notation.size(); ++i) {
        if (notation[i] != '{') {
            bytes.push_back(static_cast<std::uint8_t>(notation[i]));
            continue;
        }
        const auto close = notation.find('}', i);
        const auto token = notation.substr(i + 1, close - i - 1);
        if (const auto named = names.find(token); named != names.end()) {
            bytes.push_back(named->second);
        } else if (token.starts_with("pad ")) {
            bytes.insert(bytes.end(), std::stoul(token.substr(4)), '.');
        } else {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(token)));
        }
        i = close;
    }
    return bytes;
}

// `reads` holds the reads in order, separated by "|"; each goes to `read`, which says what it brought.
// The answers, joined by " | ".
inline std::string Transcript(const std::string& reads, const ByteNames& names,
                              const std::function<std::string(const Bytes&)>& read) {
    std::string transcript;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const auto end = reads.find('|', start);
        if (!first) transcript += " | ";
        transcript += read(Parse(reads.substr(start, end - start), names));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return transcript;
}

// One row of a transcript table.
struct Scenario {
    const char* name;
    std::string reads;
    std::string transcript;
};

}  // namespace corvane::transcript
