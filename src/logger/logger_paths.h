// The logger's window classes and the child paths to its controls, as data.
#pragma once

#include <array>

#include "logger/child_path.h"

namespace corvane::logger::paths {

inline constexpr std::u16string_view kContestWindowClass = u"TfmContestNew";
inline constexpr std::u16string_view kNewQsoWindowClass = u"TfmEditNewQso";

inline constexpr std::u16string_view kPanel = u"TPanel";
inline constexpr std::u16string_view kToolBar = u"TToolBar";

// From the contest window.
inline constexpr std::array<ChildStep, 8> kHeardCall{{
    {u"TPanel", 1}, {u"TPanel", 2}, {u"TPanel", 2}, {u"TPanel", 2},
    {u"TTBDock", 1}, {u"TTBToolWindow", 1}, {u"TPanel", 1}, {u"TdxEdit", 2},
}};
inline constexpr std::array<ChildStep, 8> kHeardNumber{{
    {u"TPanel", 1}, {u"TPanel", 2}, {u"TPanel", 2}, {u"TPanel", 2},
    {u"TTBDock", 1}, {u"TTBToolWindow", 1}, {u"TPanel", 1}, {u"TdxEdit", 1},
}};
// The logger's two group boxes: the second is reached by a search spelt "TGroupbox".
inline constexpr std::array<ChildStep, 5> kWorkedNumber{{
    {u"TPanel", 1}, {u"TPanel", 2}, {u"TPanel", 1}, {u"TGroupBox", 2, u"TGroupbox"}, {u"TDBEdit", 1},
}};

// From the worked-call container of the new-QSO window: one panel, then its memo and its edit.
inline constexpr std::array<ChildStep, 1> kWorkedCallPanel{{{u"TPanel", 4}}};
inline constexpr ChildStep kWorkedCallMemo{u"TdxMemo", 1};
inline constexpr ChildStep kWorkedCallEdit{u"TEdit", 7};

}  // namespace corvane::logger::paths
