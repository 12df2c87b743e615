// The application core: the program's sequences over the logger, the entry panel and the decoders.
#pragma once

#include <string>
#include <string_view>

#include "app/main_window_host.h"
#include "app/settings_file.h"
#include "entry/entry_panel.h"
#include "logger/logger_bridge.h"
#include "logger/logger_watch.h"
#include "platform/profile.h"
#include "platform/shell.h"
#include "platform/window_system.h"
#include "rx/rx_window_events.h"

namespace corvane::app {

// The operating system as the core sees it; each seam lives as long as the core.
struct PlatformServices {
    platform::WindowSystem& windows;
    platform::Profile& profile;
    platform::ModulePath& module;
    platform::Shell& shell;
    platform::MessageBoxes& boxes;
};

// Plain C++ over the platform seams and the main window's host interface, so that every sequence
// runs, and is tested, without a window. The window classes route their events here.
class AppCore : logger::WatchHost, SettingsHolder {
public:
    AppCore(const PlatformServices& platform, MainWindowHost& host);

    // The main window's creation: Timer1 runs from here, then its settings are read.
    void FormCreate();
    // The user's close and the logger watch's close take this one path. A refused settings write
    // is reported and the window stays open.
    void FormClose();
    void Timer1Timer() { watch_.Timer1Timer(); }
    void Timer2Timer();
    // The decoder tick.
    void CwTimerTimer();
    void S1Click();  // "Start MRP40"
    void S2Click();  // "Start CW Skimmer"
    void cbHideClick(bool checked) { watch_.cbHideClick(checked); }

    entry::EntryPanel& Panel() { return panel_; }
    rx::RxWindowEvents& RxWindow() { return rxWindow_; }

    // The one way to set a field from outside the panel (read-back, RX copies, skimmer popup):
    // a text that differs from the field's is a change, and a change is pushed to the logger.
    void SetField(entry::Field field, std::u16string_view text) { panel_.SetFieldText(field, text); }

    const std::u16string& MrpPath() const { return mrpPath_; }
    const std::u16string& SkimmerPath() const { return skimmerPath_; }

private:
    // The RX window's own settings: its position, read at creation and stored at each close.
    class RxWindowSettings : public rx::RxWindowEvents {
    public:
        explicit RxWindowSettings(const PlatformServices& platform) : platform_(platform) {}
        void FormCreate(ui::PlacedWindow& window) override;
        void FormClose(ui::PlacedWindow& window) override;

    private:
        void Run(SettingsAccess access, ui::PlacedWindow& window);
        const PlatformServices& platform_;
    };

    // logger::WatchHost
    void StartTimer2() override { host_.StartTimer(Timer::Timer2); }
    void CloseMainWindow() override { FormClose(); }
    // SettingsHolder, for the main window's two accesses.
    void Apply(Setting setting, const SettingValue& value) override;
    SettingValue Current(Setting setting) override;

    PlatformServices platform_;
    MainWindowHost& host_;
    logger::LoggerBridge bridge_;
    entry::EntryPanel panel_;
    logger::LoggerWatch watch_;
    RxWindowSettings rxWindow_;

    std::u16string mrpPath_, skimmerPath_;  // as read at start; used until the next start
    bool closing_ = false;                  // a close under way is not started again by Timer2
};

}  // namespace corvane::app
