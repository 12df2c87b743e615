// Every operation Corvane performs on the contest logger's windows.
#include "logger/logger_bridge.h"

#include <vector>

#include "logger/logger_paths.h"

namespace corvane::logger {

using fields::Field;
using platform::kNoWindow;
using platform::Patience;
using platform::Reply;
using platform::WindowHandle;

namespace {

constexpr std::uint32_t kLeftButtonFlag = 0x0001;  // MK_LBUTTON
// WM_GETTEXT's count: nine characters and the terminating null; the buffer holds one unit more.
constexpr std::size_t kHeardNumberCount = 10;

}  // namespace

WindowHandle LoggerBridge::FindContestWindow() { return windows_.FindTopWindowByClass(paths::kContestWindowClass); }

WindowHandle LoggerBridge::FindNewQsoWindow() { return windows_.FindTopWindowByClass(paths::kNewQsoWindowClass); }

Delivery DeliveryOf(std::span<const std::optional<Reply>> controls) {
    bool inDoubt = false;
    for (const std::optional<Reply>& reply : controls) {
        if (!reply || *reply == Reply::Gone) return Delivery::NotDelivered;
        if (*reply == Reply::NoAnswer) inDoubt = true;
    }
    return inDoubt ? Delivery::InDoubt : Delivery::Delivered;
}

Reply LoggerBridge::Heard(Reply reply) {
    if (reply == Reply::NoAnswer) silent_ = true;
    return reply;
}

std::optional<Reply> LoggerBridge::SetTextOf(WindowHandle target, std::u16string_view text) {
    if (target == kNoWindow) return std::nullopt;
    if (silent_) return Reply::NoAnswer;
    return Heard(windows_.SetText(target, text));
}

platform::Answer<std::u16string> LoggerBridge::GetTextOf(WindowHandle target, std::size_t maxCount) {
    if (silent_) return {Reply::NoAnswer, {}};
    auto answer = windows_.GetText(target, maxCount);
    Heard(answer.reply);
    return answer;
}

WindowHandle LoggerBridge::FindWorkedCallContainer(WindowHandle newQso) {
    const WindowHandle first = windows_.FindChild(newQso, kNoWindow, paths::kPanel);
    if (first == kNoWindow) return kNoWindow;
    if (windows_.FindChild(first, kNoWindow, paths::kPanel) != kNoWindow) return first;
    return windows_.FindChild(newQso, first, paths::kPanel);
}

LoggerBridge::Controls LoggerBridge::ControlsOf(Field field) {
    switch (field) {
        case Field::CallHRD: return {{FindChildByPath(windows_, FindContestWindow(), paths::kHeardCall)}, 1};
        case Field::NR1: return {{FindChildByPath(windows_, FindContestWindow(), paths::kHeardNumber)}, 1};
        case Field::NR2: return {{FindChildByPath(windows_, FindContestWindow(), paths::kWorkedNumber)}, 1};
        case Field::CallWKD: break;
    }
    const WindowHandle newQso = FindNewQsoWindow();
    if (newQso == kNoWindow) return {{kNoWindow}, 1};
    const WindowHandle panel = FindChildByPath(windows_, FindWorkedCallContainer(newQso), paths::kWorkedCallPanel);
    if (panel == kNoWindow) return {{kNoWindow}, 1};
    return {{FindNthChild(windows_, panel, paths::kWorkedCallMemo), FindNthChild(windows_, panel, paths::kWorkedCallEdit)},
            2};
}

Delivery LoggerBridge::Push(Field field, std::u16string_view text) {
    const Controls controls = ControlsOf(field);
    std::optional<Reply> replies[2];
    // The memo and the edit are written independently: a missing memo does not stop the edit.
    for (std::size_t i = 0; i < controls.count; ++i) replies[i] = SetTextOf(controls.handles[i], text);
    return DeliveryOf(std::span(replies, controls.count));
}

std::optional<Reply> LoggerBridge::ConfirmOne(WindowHandle target, std::u16string_view text) {
    if (target == kNoWindow) return std::nullopt;
    // Room for one unit more than the text: a control holding a longer text does not read as equal.
    const auto held = GetTextOf(target, text.size() + 2);
    if (held.reply != Reply::Answered) return held.reply;
    if (held.value == text) return Reply::Answered;
    return SetTextOf(target, text);
}

Delivery LoggerBridge::Confirm(Field field, std::u16string_view text) {
    const Controls controls = ControlsOf(field);
    std::optional<Reply> replies[2];
    for (std::size_t i = 0; i < controls.count; ++i) replies[i] = ConfirmOne(controls.handles[i], text);
    return DeliveryOf(std::span(replies, controls.count));
}

std::optional<std::u16string> LoggerBridge::ReadHeardNumber() { return ReadHeardNumber(FindContestWindow()); }

std::optional<std::u16string> LoggerBridge::ReadHeardNumber(WindowHandle contest) {
    const WindowHandle target = FindChildByPath(windows_, contest, paths::kHeardNumber);
    if (target == kNoWindow) return std::nullopt;
    auto answer = GetTextOf(target, kHeardNumberCount);
    if (!answer.Answered()) return std::nullopt;
    return std::move(answer.value);
}

SaveOutcome LoggerBridge::PressLoggerSave() {
    const WindowHandle newQso = FindNewQsoWindow();
    if (newQso == kNoWindow) return SaveOutcome::NoToolbar;
    // The toolbar that counts is the one after the first panel; one before it is another toolbar.
    const WindowHandle firstPanel = windows_.FindChild(newQso, kNoWindow, paths::kPanel);
    const WindowHandle toolBar = windows_.FindChild(newQso, firstPanel, paths::kToolBar);
    if (toolBar == kNoWindow) return SaveOutcome::NoToolbar;
    if (silent_) return SaveOutcome::Silent;
    // The logger may ask its user a question inside its save; whatever follows must wait for it.
    const Reply down = Heard(windows_.LeftButtonDown(toolBar, kLeftButtonFlag, 0, 0, Patience::WhileWorking));
    if (down == Reply::Gone) return SaveOutcome::NoToolbar;
    if (down == Reply::NoAnswer) {
        // The press stays queued and may be handled when the logger wakes: its release is queued
        // behind it, not waited for, or the logger's button would stay held down.
        windows_.LeftButtonUp(toolBar, kLeftButtonFlag, 0, 0, Patience::Queued);
        return SaveOutcome::NoAnswer;
    }
    const Reply up = Heard(windows_.LeftButtonUp(toolBar, kLeftButtonFlag, 0, 0, Patience::WhileWorking));
    // A press that was answered may have saved, whatever became of its release.
    return up == Reply::Answered ? SaveOutcome::Pressed : SaveOutcome::NoAnswer;
}

void LoggerBridge::ShowContestWindow(bool visible) {
    const WindowHandle contest = FindContestWindow();
    if (contest != kNoWindow) windows_.Show(contest, visible);
}

}  // namespace corvane::logger
