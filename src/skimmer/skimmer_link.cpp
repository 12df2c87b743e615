// The link to CW Skimmer's telnet server: connection attempts, login, click messages, the watchdog.
#include "skimmer/skimmer_link.h"

#include <algorithm>

#include "skimmer/process_lookup.h"
#include "skimmer/skimmer_data.h"
#include "skimmer/skimmer_popup.h"

namespace corvane::skimmer {

SkimmerLink::SkimmerLink(platform::TcpLink& link, platform::ProcessList& processes, entry::FieldSetter& fields,
                         SkimmerHost& host)
    : link_(link), processes_(processes), fields_(fields), host_(host) {}

SkimmerLink::~SkimmerLink() { link_.Disconnect(); }

void SkimmerLink::StartConnecting() {
    if (state_ == State::Connecting) {
        host_.StopRetryTimer();
    } else {
        Disconnect();
        state_ = State::Connecting;
        host_.ConnectingChanged(true);
    }
    attempts_ = 0;
    Attempt();
}

void SkimmerLink::CancelConnecting() {
    if (state_ != State::Connecting) return;
    host_.StopRetryTimer();
    link_.Disconnect();
    state_ = State::Unconnected;
    EndAttempts();
}

void SkimmerLink::RetryTimerTimer() {
    host_.StopRetryTimer();
    if (state_ == State::Connecting) Attempt();
}

void SkimmerLink::Attempt() {
    ++attempts_;
    link_.Connect(kSkimmerHost, kSkimmerPort, *this);
}

void SkimmerLink::EndAttempts() {
    host_.ConnectingChanged(false);
    host_.StartDecoderTick();
}

void SkimmerLink::OnConnected() {
    if (state_ != State::Connecting) return;
    state_ = State::Open;
    protocol_ = {};
    closedByPeer_ = false;
    EndAttempts();
}

void SkimmerLink::OnConnectFailed() {
    if (state_ != State::Connecting) return;
    link_.Disconnect();
    if (attempts_ < kMaxConnectAttempts) {
        host_.StartRetryTimer(kRetryPause);
        return;
    }
    state_ = State::Unconnected;
    EndAttempts();
    host_.ShowWarning(kNoAnswerText, kNoAnswerCaption);
}

void SkimmerLink::OnClosedByPeer() {
    if (state_ == State::Open) closedByPeer_ = true;
}

bool SkimmerLink::Connected() const {
    return state_ == State::Open && (!closedByPeer_ || !queued_.empty() || !held_.empty());
}

void SkimmerLink::Disconnect() {
    if (state_ == State::Unconnected) return;
    link_.Disconnect();
    state_ = State::Unconnected;
    queued_.clear();
    held_.clear();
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
            case TelnetEvent::Kind::Data: Keep(std::move(event.bytes)); break;
            case TelnetEvent::Kind::ServerSpokeTelnet: break;  // the protocol keeps it for SendString
        }
    }
    HandleChunks();
}

void SkimmerLink::Keep(Bytes chunk) {
    if (!handling_) {
        queued_.push_back(std::move(chunk));
        return;
    }
    // The popup's modal loop delivered this while a chunk is being handled. The reader of a
    // blocking client would still be waiting, and would read all of it afterwards as one chunk.
    const auto taken = std::min(chunk.size(), kHeldDataLimit - held_.size());
    held_.insert(held_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(taken));
}

void SkimmerLink::HandleChunks() {
    if (handling_) return;
    handling_ = true;
    struct Done {
        bool& handling;
        ~Done() { handling = false; }
    } done{handling_};
    // A disconnect meanwhile empties both.
    while (!queued_.empty() || !held_.empty()) {
        Bytes chunk;
        if (!queued_.empty()) {
            chunk = std::move(queued_.front());
            queued_.pop_front();
        } else {
            chunk.swap(held_);
        }
        skimmerDataAvailable(chunk);
    }
}

void SkimmerLink::skimmerDataAvailable(std::span<const std::uint8_t> chunk) {
    auto message = ReadSkimmerMessage(ChunkText(chunk));
    switch (message.kind) {
        case SkimmerMessage::Kind::Greeting: SendString(kLoginLine); break;
        case SkimmerMessage::Kind::Click:
            skimmerCall_ = std::move(message.picked);
            PopupMenu1Click(host_.PopUpAtCursor(kPopupMenu1), skimmerCall_, fields_);
            break;
        case SkimmerMessage::Kind::Ignored: break;
    }
}

}  // namespace corvane::skimmer
