// The application core: the program's sequences over the logger, the entry panel and the decoders.
#include "app/app_core.h"

#include "app/app_error.h"
#include "app/error_report.h"
#include "app/light_marks.h"
#include "app/program_launcher.h"
#include "app/window_ids.h"

namespace corvane::app {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimer1Interval{500};
constexpr milliseconds kTimer2Interval{1000};
constexpr milliseconds kCwTimerInterval{500};
// US English, so the letters typed are the ones a callsign needs.
constexpr std::u16string_view kUsEnglishLayout = u"00000409";

}  // namespace

AppCore::AppCore(const PlatformServices& platform, MainWindowHost& host, const RxWindowParts& rxWindow)
    : platform_(platform),
      settings_(platform.profile, platform.module),
      host_(host),
      rxPane_(rxWindow.pane),
      bridge_(platform.windows),
      keeper_(platform.files, platform.background, platform.clock, platform.boxes),
      panel_(host, bridge_, platform.boxes),
      watch_(bridge_, *this, panel_, panel_),
      capture_(platform.windows),
      rxWindow_(rxWindow.view, rxWindow.pane, flow_, panel_),
      skimmer_(platform.tcp, platform.processes, panel_, *this) {
    panel_.SetRecord(keeper_);
}

void AppCore::FormCreate() {
    host_.ActivateKeyboardLayout(kUsEnglishLayout);
    host_.StartTimer(Timer::Timer1, kTimer1Interval);
    ShowMenuLights();
    settings_.FormCreate(SettingsForm::Main, host_, this);
    if (const auto texts = keeper_.Start(AppDir(platform_.module))) panel_.RestoreEntry(*texts);
}

void AppCore::FormClose() {
    if (closing_) return;
    closing_ = true;
    try {
        settings_.FormClose(SettingsForm::Main, host_, this);
    } catch (const AppError& error) {
        // The close is abandoned and the window stays. The report is shown while the close is
        // still under way, so the logger watch's ticks do not pile up one report per second.
        ShowErrorReport(platform_.boxes, platform_.module, error.Message());
        closing_ = false;
        return;
    }
    keeper_.Closed();
    watch_.MainWindowClosed();
    host_.EndProgram();
}

void AppCore::Timer1Timer() {
    watch_.Timer1Timer();
    keeper_.TellIfGivenUp();
}

void AppCore::Timer2Timer() {
    // While a close is under way (its error report may be open), the watch must not start another.
    if (!closing_) watch_.Timer2Timer();
}

void AppCore::StartTimer2() { host_.StartTimer(Timer::Timer2, kTimer2Interval); }

void AppCore::StartDecoderTick() { host_.StartTimer(Timer::CwTimer, kCwTimerInterval); }

void AppCore::CwTimerTimer() {
    flow_.DecoderTick(capture_, rxPane_);
    skimmer_.SkimmerWatchdog();
    ShowMenuLights();
}

void AppCore::ConnectingChanged(bool connecting) {
    host_.ShowSkimmerConnecting(connecting);
    ShowMenuLights();
}

void AppCore::ShowMenuLights() {
    // Only a change redraws the menu bar: the decoder tick's own cost stays as it was.
    const auto show = [this](int command, ui::LightMark mark, ui::LightMark& shown) {
        if (mark == shown) return;
        shown = mark;
        host_.ShowMenuMark(command, mark);
    };
    show(ids::kMenuStartMrp40, MarkOf(capture_.Light()), mrpMark_);
    show(ids::kMenuStartSkimmer, MarkOf(skimmer_.Light()), skimmerMark_);
}

void AppCore::S1Click() {
    host_.StopTimer(Timer::CwTimer);
    RunProgramInItsFolder(platform_.shell, platform_.boxes, mrpPath_);
    StartDecoderTick();
    host_.ShowRxWindow();
}

void AppCore::S2Click() {
    if (skimmer_.Connecting()) {
        skimmer_.CancelConnecting();
        return;
    }
    host_.StopTimer(Timer::CwTimer);
    // A launch the system refuses raises out of here: no connection is tried and the tick stays stopped.
    RunProgramInItsFolder(platform_.shell, platform_.boxes, skimmerPath_);
    // The attempts never block, so the tick (the RX pane, the watchdog) runs on while they last.
    StartDecoderTick();
    skimmer_.StartConnecting();
}

void AppCore::ShowWarning(std::u16string_view text, std::u16string_view caption) {
    platform_.boxes.Show(text, caption, platform::BoxIcon::Warning);
}

void AppCore::SetControlValue(int control, const SettingValue& value) {
    switch (control) {
        case ids::kCbHide:
            // Only a change to checked is a click; unchecked is how the box was created.
            if (std::get<bool>(value)) {
                host_.CheckHideBox();
                cbHideClick(true);
            }
            break;
        case ids::kMenuStartMrp40: mrpPath_ = std::get<std::u16string>(value); break;
        case ids::kMenuStartSkimmer: skimmerPath_ = std::get<std::u16string>(value); break;
        default: break;
    }
}

SettingValue AppCore::ControlValue(int control) {
    switch (control) {
        case ids::kCbHide: return host_.HideBoxChecked();
        case ids::kMenuStartMrp40: return mrpPath_;
        case ids::kMenuStartSkimmer: return skimmerPath_;
        default: return std::int32_t{0};
    }
}

}  // namespace corvane::app
