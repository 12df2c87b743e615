// A captioned group frame that holds controls and passes their notifications on to its form.
#pragma once

#include <windows.h>

namespace corvane::ui::win32 {

inline constexpr const wchar_t* kGroupPanelClass = L"CorvaneGroupPanel";

// Registers the class once; create windows of kGroupPanelClass with the caption as their text.
void RegisterGroupPanelClass();

}  // namespace corvane::ui::win32
