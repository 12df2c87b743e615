// Marks in a wineserver trace: a search for a window class that exists nowhere costs one request,
// and the trace line of that request names the mark.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

inline constexpr wchar_t kTraceMarkPrefix[] = L"CorvaneBenchMark-";

inline void MarkTrace(const std::wstring& label) { FindWindowW((kTraceMarkPrefix + label).c_str(), nullptr); }

}  // namespace bench
