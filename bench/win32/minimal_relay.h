// The floor of a field change: the window searches any program must make to reach the logger's
// control, then the one WM_SETTEXT, straight on user32 with nothing around them.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "entry/entry_view.h"
#include "logger/child_path.h"

namespace bench {

class MinimalRelay {
public:
    MinimalRelay();

    // The same searches, in the same order, as the logger bridge makes for the field, and the
    // same messages; every change finds its windows afresh.
    void Push(corvane::fields::Field field, const wchar_t* text) const;
    // The logger watch's read-back, done plainly: the heard-number control found afresh and its
    // first nine characters asked for.
    void ReadHeardNumber() const;

private:
    struct Step {
        std::wstring className;
        int ordinal;
        std::wstring laterClassName;  // the spelling of searches 2..k
    };
    using Path = std::vector<Step>;

    static Path Copy(corvane::logger::ChildPath path);
    static HWND Walk(HWND from, const Path& path);
    void PushWorkedCall(const wchar_t* text) const;

    Path heardCall_, heardNumber_, workedNumber_, workedCallPanel_, workedCallMemo_, workedCallEdit_;
};

}  // namespace bench
