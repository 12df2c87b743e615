// Marks in a wineserver trace: a search for a window class that exists nowhere costs one request,
// and the trace line of that request names the mark.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

inline constexpr wchar_t kTraceMarkPrefix[] = L"CorvaneBenchMark-";

inline void MarkTrace(const std::wstring& label) { FindWindowW((kTraceMarkPrefix + label).c_str(), nullptr); }

// "heard call" -> L"heard_call": one word in a mark.
inline std::wstring MarkName(const char* name) {
    std::wstring mark;
    for (const char* c = name; *c; ++c) mark += *c == ' ' ? L'_' : static_cast<wchar_t>(*c);
    return mark;
}

}  // namespace bench
