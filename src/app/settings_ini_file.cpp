// The settings file object of one access: the value encodings over the profile functions.
#include <string>
#include <utility>

#include "app/app_error.h"
#include "app/settings_file.h"
#include "text/decimal.h"

namespace corvane::app {
namespace {

// Profile-string reads go through a fixed buffer; longer values come back cut.
constexpr std::size_t kReadBuffer = 2048;

}  // namespace

IniFile::IniFile(platform::Profile& profile, std::u16string path) : profile_(profile), path_(std::move(path)) {}

IniFile::~IniFile() {
    // Runs while a refused write's AppError unwinds, so it must never throw itself.
    try {
        profile_.Flush(path_);
    } catch (...) {
    }
}

std::int32_t IniFile::ReadInteger(std::u16string_view section, std::u16string_view key, std::int32_t fallback) {
    const std::u16string text = profile_.ReadString(path_, section, key, u"", kReadBuffer);
    return ParseSettingsInteger(text).value_or(fallback);
}

bool IniFile::ReadBool(std::u16string_view section, std::u16string_view key, bool fallback) {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::u16string IniFile::ReadString(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view fallback) {
    return profile_.ReadString(path_, section, key, fallback, kReadBuffer);
}

void IniFile::WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value) {
    WriteString(section, key, text::DecimalText(value));
}

void IniFile::WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
    WriteString(section, key, value ? u"1" : u"0");
}

void IniFile::WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
    if (!profile_.WriteString(path_, section, key, value)) {
        throw AppError(u"Unable to write to " + path_);
    }
}

}  // namespace corvane::app
