// The application core: the program's sequences over the logger, the entry panel and the decoders.
#pragma once

#include <string>
#include <string_view>

#include "app/check_window_host.h"
#include "app/entry_followers.h"
#include "app/entry_keeper.h"
#include "app/form_settings.h"
#include "app/main_window_host.h"
#include "app/settings_window_settings.h"
#include "check/check_loader.h"
#include "check/check_window_core.h"
#include "entry/entry_panel.h"
#include "logger/logger_bridge.h"
#include "logger/logger_watch.h"
#include "platform/background_job.h"
#include "platform/file_stamps.h"
#include "platform/file_store.h"
#include "platform/process_list.h"
#include "platform/profile.h"
#include "platform/shell.h"
#include "platform/tcp_link.h"
#include "platform/utc_clock.h"
#include "platform/window_system.h"
#include "platform/worker.h"
#include "rx/decoder_capture.h"
#include "rx/rx_document.h"
#include "rx/rx_text_flow.h"
#include "rx/rx_window.h"
#include "skimmer/skimmer_link.h"

namespace corvane::app {

// The operating system as the core sees it; each seam lives as long as the core.
struct PlatformServices {
    platform::WindowSystem& windows;
    platform::Profile& profile;
    platform::ModulePath& module;
    platform::Shell& shell;
    platform::MessageBoxes& boxes;
    platform::ProcessList& processes;
    platform::TcpLink& tcp;
    platform::FileStore& files;
    platform::BackgroundJob& background;
    platform::UtcClock& clock;
    platform::FileStamps& stamps;
    platform::Worker& checkWorker;  // the check file's own, delivered by the check alone
};

// The RX window as the core sees it: its view for the mouse and the menu, and the pane's text, which
// the decoder tick writes and the window shows.
struct RxWindowParts {
    rx::RxWindowView& view;
    rx::RxDocument& pane;
};

// Plain C++ over the platform seams and the windows' small interfaces, so that every sequence runs,
// and is tested, without a window. The window classes route their events here.
class AppCore : public CheckFileUser, logger::WatchHost, FormControls, skimmer::SkimmerLinkEvents {
public:
    AppCore(const PlatformServices& platform, const MainWindowParts& mainWindow, const RxWindowParts& rxWindow,
            const CheckWindowParts& checkWindow);

    // The main window's creation: Timer1 runs from here, then its settings are read, then an entry
    // that outlived a crash comes back.
    void FormCreate();
    // The user's close and the logger watch's close take this one path. A refused settings write
    // is reported and the window stays open; a close that wrote them marks the entry closed normally.
    void FormClose();
    // The logger watch's tick, the keeper's one box if its files were given up, and the check file's
    // loader.
    void Timer1Timer();
    void Timer2Timer();
    // The decoder tick: MRP40's new text into the RX pane, then the skimmer watchdog.
    void CwTimerTimer();
    void S1Click();  // "Start MRP40"
    void S2Click();  // "Start CW Skimmer"; while connecting, it cancels
    void S4Click();  // "Check": shows or hides the Check window; nothing while no check file is set
    // The click action of "Hide Contest Window Quorlog": the logger's contest window is hidden while
    // the box is checked and shown once it is not.
    void HideBoxClicked(bool checked);

    // The entry panel is the one way to set a field (read-back, RX copies, skimmer popup).
    entry::EntryPanel& Panel() { return panel_; }
    // The RX window's pane and menu report to the RX window's logic itself.
    rx::RxWindowCore& RxWindow() { return rxWindow_; }
    // The retry timer that the main window runs for the link reports to the link itself.
    skimmer::SkimmerLink& Skimmer() { return skimmer_; }
    // The Check window's lists report a pick to the check's logic itself.
    check::CheckWindowCore& Check() { return check_; }

    // CheckFileUser: from the settings window's creation and each of its closes. The lists and the
    // menu item follow; an emptied path hides the Check window.
    void UseCheckFile(std::u16string path) override;
    // The message CheckWindowHost::PostCheckLookUp asked for: the callsign typed last looked up.
    void CheckLookUp() { followers_.LookUpWaiting(); }

private:
    // logger::WatchHost
    void StartTimer2() override;
    void CloseMainWindow() override { FormClose(); }
    // FormControls: the main window's keys other than its position.
    void SetControlValue(SettingPlace place, const SettingValue& value) override;
    SettingValue ControlValue(SettingPlace place) override;
    // skimmer::SkimmerLinkEvents: "Start CW Skimmer" offers to cancel, and its mark follows.
    void ConnectingChanged(bool connecting) override;
    // The menu bar's marks follow the decoder tick and the connection attempts.
    void ShowMenuLights();
    void StartDecoderTick();

    PlatformServices platform_;
    MainWindowHost& host_;
    ui::PlacedWindow& placed_;
    FormSettings settings_;  // the main window's
    rx::RxDocument& rxPane_;
    logger::LoggerBridge bridge_;
    EntryKeeper keeper_;  // before the panel that tells it
    entry::EntryPanel panel_;
    logger::LoggerWatch watch_;
    rx::RxTextFlow flow_;
    rx::DecoderCapture capture_;
    rx::RxWindowCore rxWindow_;
    skimmer::SkimmerLink skimmer_;  // after the seams it uses, so that it is dropped before them
    CheckWindowHost& checkHost_;
    check::CheckLoader checkLoader_;
    check::CheckWindowCore check_;  // after the panel it picks into
    EntryFollowers followers_;      // what the panel tells of each change: the keeper, then the check

    std::u16string mrpPath_, skimmerPath_;  // as read at start; used until the next start
    bool closing_ = false;                  // a close under way is not started again by Timer2
    bool checkFileSet_ = false;
};

}  // namespace corvane::app
