// The Check window and its menu bar item "Check", as the core shows and offers them.
#pragma once

#include "check/check_window_view.h"

namespace corvane::app {

class CheckWindowHost {
public:
    virtual ~CheckWindowHost() = default;
    // "Check" is greyed while not offered: no check file is set, so there is nothing to show.
    virtual void OfferCheckWindow(bool offered) = 0;
    // A hidden window is shown without taking the keyboard from the field being typed; a shown one
    // is closed as by its close box (its position is stored).
    virtual void ShowOrHideCheckWindow() = 0;
    // Hidden with nothing stored, as when the check file is taken away.
    virtual void HideCheckWindow() = 0;
    // AppCore::CheckLookUp is to run once the message being handled has returned and what is
    // queued before it has run: false when that cannot be asked for.
    virtual bool PostCheckLookUp() = 0;
};

// The Check window as the core is given it: its lists for the check's logic, and the window itself.
struct CheckWindowParts {
    check::CheckWindowView& view;
    CheckWindowHost& host;
};

}  // namespace corvane::app
