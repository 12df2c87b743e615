// The link to CW Skimmer's telnet server: connection attempts, login, click messages, the watchdog.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fields/field_setter.h"
#include "platform/process_list.h"
#include "platform/shell.h"
#include "platform/tcp_link.h"
#include "skimmer/skimmer_data.h"
#include "skimmer/telnet_protocol.h"
#include "ui/menu_table.h"

namespace corvane::skimmer {

inline constexpr std::u16string_view kSkimmerHost = u"127.0.0.1";
inline constexpr std::uint16_t kSkimmerPort = 7300;
// The fixed name the watchdog looks for, whatever file the settings name.
inline constexpr std::u16string_view kSkimmerExe = u"CwSkimmer.exe";

// The attempts start right after the launch, so they must outlast CW Skimmer's own start-up:
// about half a minute.
inline constexpr int kMaxConnectAttempts = 30;
inline constexpr std::chrono::milliseconds kRetryPause{1000};
inline constexpr std::u16string_view kNoAnswerText = u"CW Skimmer did not answer on 127.0.0.1:7300; not connected.";
// CW Skimmer's server took nothing Corvane sent for as long as it took to fill the link's bound.
inline constexpr std::u16string_view kStoppedReadingText =
    u"CW Skimmer on 127.0.0.1:7300 stopped reading what Corvane sends; disconnected.";
// "Start CW Skimmer" reads so while the attempts run; choosing it then cancels them.
inline constexpr std::u16string_view kCancelConnectingCaption = u"Cancel CW Skimmer connection";

// The state the menu's "Start CW Skimmer" shows. Dropped: the link was up and is lost (CW Skimmer
// closed it or is no longer running), until the next "Start CW Skimmer".
enum class SkimmerLight { Unconnected, Connecting, Connected, Dropped };

// What the link asks of the main window.
class SkimmerWindow {
public:
    virtual ~SkimmerWindow() = default;
    // Pops `menu` up at the mouse pointer (screen coordinates, no offset) and returns when it
    // closes: the chosen item's command, or 0 when none was chosen.
    virtual int PopUpAtCursor(ui::MenuTable menu) = 0;
    // SkimmerLink::RetryTimerTimer after `pause`; the link stops the timer when it fires.
    virtual void StartRetryTimer(std::chrono::milliseconds pause) = 0;
    virtual void StopRetryTimer() = 0;
};

// Told as the connection attempts begin and end.
class SkimmerLinkEvents {
public:
    virtual ~SkimmerLinkEvents() = default;
    // While true, "Start CW Skimmer" reads kCancelConnectingCaption and calls CancelConnecting.
    virtual void ConnectingChanged(bool connecting) = 0;
};

// Everything runs on the GUI thread; the connection's events arrive through its message loop.
class SkimmerLink : platform::TcpLinkEvents {
public:
    // A warning (giving up, a server that stopped reading) is one line in a box with the warning icon.
    SkimmerLink(platform::TcpLink& link, platform::ProcessList& processes, fields::FieldSetter& fields,
                platform::MessageBoxes& boxes, SkimmerWindow& window, SkimmerLinkEvents& events);
    // Drops the connection, so that no event reaches a link that is gone.
    ~SkimmerLink() override;
    SkimmerLink(const SkimmerLink&) = delete;
    SkimmerLink& operator=(const SkimmerLink&) = delete;

    // "Start CW Skimmer", once CW Skimmer has been launched: drops any connection and makes up to
    // kMaxConnectAttempts attempts, kRetryPause apart, without blocking; giving up is told in one line.
    void StartConnecting();
    // Ends the attempts silently.
    void CancelConnecting();
    bool Connecting() const { return state_ == State::Connecting; }
    void RetryTimerTimer();

    // The last step of every decoder tick: the connection is dropped once no CW Skimmer runs.
    // It never connects.
    void SkimmerWatchdog();

    // Open and not closed by the peer, or received data still waits to be handled.
    bool Connected() const;
    SkimmerLight Light() const;

private:
    enum class State { Unconnected, Connecting, Open };

    // platform::TcpLinkEvents
    void OnConnected() override;
    void OnConnectFailed() override;
    void OnReceived(std::span<const std::uint8_t> bytes) override;
    void OnClosedByPeer() override;
    void OnPeerStoppedReading() override;

    void Attempt();
    void EndAttempts();
    void Disconnect();
    void SendString(std::u16string_view text);
    void skimmerDataAvailable();

    platform::TcpLink& link_;
    platform::ProcessList& processes_;
    fields::FieldSetter& fields_;
    platform::MessageBoxes& boxes_;
    SkimmerWindow& window_;
    SkimmerLinkEvents& events_;

    State state_ = State::Unconnected;
    int attempts_ = 0;
    TelnetProtocol protocol_;    // one per connection
    bool closedByPeer_ = false;
    SkimmerLineReader reader_;   // one per connection
    bool dropped_ = false;       // an open link was lost since the last "Start CW Skimmer"
    bool handling_ = false;      // the popup is open
    std::u16string skimmerCall_;  // the picked text of the last click that popped the menu up
};

}  // namespace corvane::skimmer
