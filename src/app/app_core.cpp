// The application core: the program's sequences over the logger, the entry panel and the decoders.
#include "app/app_core.h"

#include <utility>

#include "app/app_error.h"
#include "app/error_report.h"
#include "app/light_marks.h"
#include "app/program_launcher.h"
#include "app/settings_file.h"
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

AppCore::AppCore(const PlatformServices& platform, const MainWindowParts& mainWindow, const RxWindowParts& rxWindow,
                 const CheckWindowParts& checkWindow)
    : platform_(platform),
      host_(mainWindow.host),
      placed_(mainWindow.placed),
      settings_(platform.profile, platform.module, SettingsForm::Main, this),
      rxPane_(rxWindow.pane),
      bridge_(platform.windows),
      keeper_(platform.files, platform.background, platform.clock, platform.boxes),
      panel_(mainWindow.fields, bridge_, platform.boxes),
      watch_(bridge_, *this, panel_, panel_),
      capture_(platform.windows),
      rxWindow_(rxWindow.view, rxWindow.pane, flow_, panel_),
      skimmer_(platform.tcp, platform.processes, panel_, platform.boxes, mainWindow.skimmer, *this),
      checkHost_(checkWindow.host),
      checkLoader_(platform.checkWorker, platform.stamps, platform.files),
      check_(checkWindow.view, panel_, checkLoader_),
      followers_(keeper_, check_, checkWindow.host) {
    panel_.SetRecord(followers_);
}

void AppCore::FormCreate() {
    host_.ActivateKeyboardLayout(kUsEnglishLayout);
    host_.StartTimer(Timer::Timer1, kTimer1Interval);
    ShowMenuLights();
    settings_.FormCreate(placed_);
    if (const auto texts = keeper_.Start(AppDir(platform_.module))) panel_.RestoreEntry(*texts);
}

void AppCore::FormClose() {
    if (closing_) return;
    closing_ = true;
    try {
        settings_.FormClose(placed_);
    } catch (const AppError& error) {
        // The close is abandoned and the window stays. The report is shown while the close is
        // still under way, so the logger watch's ticks do not pile up one report per second.
        ShowErrorReport(platform_.boxes, platform_.module, error.Message());
        closing_ = false;
        return;
    }
    keeper_.Closed();
    // The last step: the contest window is never left hidden.
    bridge_.ShowContestWindow(true);
    host_.EndProgram();
}

void AppCore::Timer1Timer() {
    watch_.Timer1Timer();
    keeper_.TellIfGivenUp();
    check_.Tick();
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
    host_.ShowMenuMark(ids::kMenuStartMrp40, MarkOf(capture_.Light()));
    host_.ShowMenuMark(ids::kMenuStartSkimmer, MarkOf(skimmer_.Light()));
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

void AppCore::S4Click() {
    if (checkFileSet_) checkHost_.ShowOrHideCheckWindow();
}

void AppCore::UseCheckFile(std::u16string path) {
    checkFileSet_ = !path.empty();
    check_.SetCheckFile(std::move(path));
    checkHost_.OfferCheckWindow(checkFileSet_);
    // Some contests forbid such help: with no file set, nothing of the check shows.
    if (!checkFileSet_) checkHost_.HideCheckWindow();
}

void AppCore::HideBoxClicked(bool checked) { bridge_.ShowContestWindow(!checked); }

void AppCore::SetControlValue(SettingPlace place, const SettingValue& value) {
    switch (place) {
        case SettingPlace::CbHide:
            // Only a change to checked is a click; unchecked is how the box was created.
            if (std::get<bool>(value)) {
                host_.CheckHideBox();
                HideBoxClicked(true);
            }
            return;
        case SettingPlace::MrpPath: mrpPath_ = std::get<std::u16string>(value); return;
        case SettingPlace::SkimmerPath: skimmerPath_ = std::get<std::u16string>(value); return;
        default: ThrowNotHeld(place);
    }
}

SettingValue AppCore::ControlValue(SettingPlace place) {
    switch (place) {
        case SettingPlace::CbHide: return host_.HideBoxChecked();
        case SettingPlace::MrpPath: return mrpPath_;
        case SettingPlace::SkimmerPath: return skimmerPath_;
        default: ThrowNotHeld(place);
    }
}

}  // namespace corvane::app
