// Registers every window class the stand-in logger exposes, under the names Corvane searches for.
#pragma once

#include <windows.h>

namespace standin_logger {

// False if any class failed to register; the program cannot stand in for the logger then.
bool RegisterWindowClasses(HINSTANCE instance);

// Edit-like classes are real Win32 edits, so WM_SETTEXT / WM_GETTEXT behave as in the logger.
bool IsEditClass(const wchar_t* className);
DWORD EditStyleFor(const wchar_t* className);

// lpCreateParams value for a container that only exists to mislead a careless walk.
inline void* const kDecoyCreateParam = reinterpret_cast<void*>(static_cast<INT_PTR>(1));

}  // namespace standin_logger
