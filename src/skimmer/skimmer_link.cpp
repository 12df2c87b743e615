// The link to CW Skimmer's telnet server: connection attempts, login, click messages, the watchdog.
#include "skimmer/skimmer_link.h"

#include "skimmer/process_lookup.h"
#include "skimmer/skimmer_popup.h"

namespace corvane::skimmer {

SkimmerLink::SkimmerLink(platform::TcpLink& link, platform::ProcessList& processes, fields::FieldSetter& fields,
                         platform::MessageBoxes& boxes, SkimmerWindow& window, SkimmerLinkEvents& events)
    : link_(link), processes_(processes), fields_(fields), boxes_(boxes), window_(window), events_(events) {}

SkimmerLink::~SkimmerLink() { link_.Disconnect(); }

// Works from every state. A restart during the attempts keeps the Connecting state and tells the
// listener nothing new; it only cancels the pending retry and counts from zero again.
void SkimmerLink::StartConnecting() {
    if (state_ == State::Connecting) {
        window_.StopRetryTimer();
    } else {
        Disconnect();
        // Must follow Disconnect, which sets the flag when it closes an open link.
        dropped_ = false;
        // Set ahead of the first attempt, since OnConnected and OnConnectFailed ignore whatever
        // arrives in another state.
        state_ = State::Connecting;
        events_.ConnectingChanged(true);
    }
    attempts_ = 0;
    Attempt();
}

void SkimmerLink::CancelConnecting() {
    if (state_ != State::Connecting) return;
    window_.StopRetryTimer();
    link_.Disconnect();
    state_ = State::Unconnected;
    EndAttempts();
}

void SkimmerLink::RetryTimerTimer() {
    window_.StopRetryTimer();
    // A timer that fires after a cancel starts nothing.
    if (state_ == State::Connecting) Attempt();
}

void SkimmerLink::Attempt() {
    ++attempts_;
    link_.Connect(kSkimmerHost, kSkimmerPort, *this);
}

void SkimmerLink::EndAttempts() { events_.ConnectingChanged(false); }

void SkimmerLink::OnConnected() {
    if (state_ != State::Connecting) return;
    state_ = State::Open;
    // Fresh parsers, so that half a telnet command or half a line from an earlier connection can't
    // run into this one.
    protocol_ = {};
    reader_ = SkimmerLineReader();
    closedByPeer_ = false;
    EndAttempts();
}

void SkimmerLink::OnConnectFailed() {
    if (state_ != State::Connecting) return;
    link_.Disconnect();
    // The count includes the attempt that just failed: after failure 29 one more retry is timed,
    // failure 30 gives up.
    if (attempts_ < kMaxConnectAttempts) {
        window_.StartRetryTimer(kRetryPause);
        return;
    }
    state_ = State::Unconnected;
    EndAttempts();
    boxes_.Show(kNoAnswerText, platform::kWarningCaption, platform::BoxIcon::Warning);
}

void SkimmerLink::OnClosedByPeer() {
    // The state stays Open, so news already read is still handled; Connected turns false once the
    // reader has none left.
    if (state_ == State::Open) closedByPeer_ = true;
}

void SkimmerLink::OnPeerStoppedReading() {
    if (state_ != State::Open) return;
    Disconnect();
    boxes_.Show(kStoppedReadingText, platform::kWarningCaption, platform::BoxIcon::Warning);
}

bool SkimmerLink::Connected() const {
    return state_ == State::Open && (!closedByPeer_ || reader_.HasNews());
}

SkimmerLight SkimmerLink::Light() const {
    switch (state_) {
        case State::Connecting: return SkimmerLight::Connecting;
        case State::Open: return Connected() ? SkimmerLight::Connected : SkimmerLight::Dropped;
        case State::Unconnected: break;
    }
    return dropped_ ? SkimmerLight::Dropped : SkimmerLight::Unconnected;
}

void SkimmerLink::Disconnect() {
    if (state_ == State::Unconnected) return;
    // Abandoned attempts don't count as a lost link.
    if (state_ == State::Open) dropped_ = true;
    link_.Disconnect();
    state_ = State::Unconnected;
    // Throws away untaken news too, which ends the loop in skimmerDataAvailable if the disconnect
    // came while the menu was open.
    reader_ = SkimmerLineReader();
}

void SkimmerLink::SkimmerWatchdog() {
    if (GetProcessByEXE(processes_, kSkimmerExe) == 0 && Connected()) Disconnect();
}

void SkimmerLink::SendString(std::u16string_view text) {
    if (state_ == State::Open) link_.Send(SendStringBytes(text, protocol_.ServerSpokeTelnet()));
}

void SkimmerLink::OnReceived(std::span<const std::uint8_t> bytes) {
    if (state_ != State::Open || closedByPeer_) return;
    for (auto& event : protocol_.Feed(bytes)) {
        switch (event.kind) {
            case TelnetEvent::Kind::Send: link_.Send(event.bytes); break;
            case TelnetEvent::Kind::Data: reader_.Read(event.bytes); break;
        }
    }
    // Runs after the whole read is parsed, so of several clicks in one read only the last pops the
    // menu up.
    skimmerDataAvailable();
}

void SkimmerLink::skimmerDataAvailable() {
    // The popup's modal loop delivers further reads while it is open: they are read at once, and
    // what they ask for waits for the menu to close, their latest click counting.
    if (handling_) return;
    handling_ = true;
    struct Done {
        bool& handling;
        ~Done() { handling = false; }
    } done{handling_};
    // A disconnect meanwhile drops the news.
    while (reader_.HasNews()) {
        // Taken before the menu opens, so a click that arrives meanwhile is separate news for the
        // next round.
        auto news = reader_.TakeNews();
        for (int i = 0; i < news.logins; ++i) SendString(kLoginLine);
        if (news.logins > 0) reader_.EndLineAtLogin();
        if (!news.click) continue;
        skimmerCall_ = std::move(*news.click);
        // The menu returns before RunCopy starts, and skimmerCall_ can't change meanwhile because
        // nested calls stop at handling_. With 5NN picked, "NR Heard" returns 502, whose row puts
        // 599 into NR1.
        entry::RunCopy(kPopupMenu1Copies, window_.PopUpAtCursor(kPopupMenu1), skimmerCall_, fields_);
    }
}

}  // namespace corvane::skimmer
