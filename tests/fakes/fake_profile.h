// In-memory stand-ins for the profile functions and the executable path, recording every call.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/profile.h"

namespace corvane::fakes {

// An INI store that answers like GetPrivateProfileStringW / WritePrivateProfileStringW for the
// values Corvane writes: names match without regard to case, reads are cut to bufferSize - 1,
// blanks and one pair of surrounding quotes are stripped from stored text.
class FakeProfile : public platform::Profile {
public:
    enum class CallKind { Read, Write, Flush };
    struct Call {
        CallKind kind;
        std::u16string file;
        std::u16string section;  // empty for a flush
        std::u16string key;      // empty for a flush
        std::u16string value;    // what was written; empty otherwise
        bool refused = false;    // a write the store turned down
    };

    std::u16string ReadString(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                              std::u16string_view fallback, std::size_t bufferSize) override;
    bool WriteString(std::u16string_view file, std::u16string_view section, std::u16string_view key,
                     std::u16string_view value) override;
    void Flush(std::u16string_view file) override;

    // Puts text into the file as if typed there by hand, without recording a call.
    void Set(std::u16string_view file, std::u16string_view section, std::u16string_view key,
             std::u16string_view text);
    // The text stored for a key, or nothing when the key is absent.
    std::optional<std::u16string> Stored(std::u16string_view file, std::u16string_view section,
                                         std::u16string_view key) const;

    // Every later write is refused (as a read-only file would).
    void RefuseWrites() { refuseAll_ = true; }
    // Writes to this one key are refused; others still succeed.
    void RefuseWritesTo(std::u16string_view section, std::u16string_view key);

    const std::vector<Call>& Calls() const { return calls_; }
    std::size_t ReadCount() const;

private:
    using Name = std::tuple<std::u16string, std::u16string, std::u16string>;
    static Name Fold(std::u16string_view file, std::u16string_view section, std::u16string_view key);

    std::map<Name, std::u16string> store_;
    std::set<std::tuple<std::u16string, std::u16string>> refusedKeys_;
    bool refuseAll_ = false;
    std::vector<Call> calls_;
};

// GetModuleFileNameW over a configured path: a longer path comes back cut to bufferSize - 1.
class FakeModulePath : public platform::ModulePath {
public:
    explicit FakeModulePath(std::u16string path) : path_(std::move(path)) {}
    std::u16string ExecutablePath(std::size_t bufferSize) override;
    void SetPath(std::u16string path) { path_ = std::move(path); }

private:
    std::u16string path_;
};

}  // namespace corvane::fakes
