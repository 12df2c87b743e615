// How the keystroke benchmark finds the relay window's fields.
#pragma once

namespace bench {

inline constexpr wchar_t kRelayWindowClass[] = L"CorvaneBenchRelayWindow";
// The four fields, in the order of fields::Field.
inline constexpr int kRelayFirstFieldId = 1;

}  // namespace bench
