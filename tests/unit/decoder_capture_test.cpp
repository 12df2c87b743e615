// Reading MRP40's text window: what each read delivers as the text grows, shrinks or does not answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_desktop.h"
#include "rx/decoder_capture.h"

namespace corvane::rx {
namespace {

using fakes::FakeDesktop;
using Kind = FakeDesktop::Kind;
using platform::WindowHandle;

// After a read MRP40 did not answer, it is left alone for the next three reads: asked once in four ticks.
constexpr int kReadsLeftOut = 3;

// A desktop where MRP40 may run, and the capture reading it.
class DecoderCaptureTest : public ::testing::Test {
protected:
    // MRP40's main window; its fourth child holds the decoded text, a fifth follows it.
    void StartMrp40(std::u16string text = {}) {
        main = desktop.AddTopWindow(u"TMainForm", u"MRP40 Morse Decoder");
        for (int i = 0; i < 3; ++i) desktop.AddChild(main, u"TPanel");
        textWindow = desktop.AddChild(main, u"TMemo", std::move(text));
        desktop.AddChild(main, u"TStatusBar", u"status");
    }
    // One tick's read, when it finds MRP40.
    std::u16string Read() {
        EXPECT_TRUE(capture.FindDecoderWindow());
        return capture.GetDecoderText();
    }
    // After a query that got no answer, the next reads send nothing to the stuck window.
    void ExpectReadsLeftOut() {
        desktop.ClearLog();
        for (int i = 0; i < kReadsLeftOut; ++i) EXPECT_EQ(Read(), u"");
        EXPECT_TRUE(desktop.Messages().empty());
    }
    std::vector<Kind> Sent() const {
        std::vector<Kind> kinds;
        for (const auto& m : desktop.Messages()) kinds.push_back(m.kind);
        return kinds;
    }

    FakeDesktop desktop;
    DecoderCapture capture{desktop};
    WindowHandle main = platform::kNoWindow, textWindow = platform::kNoWindow;
};

struct Step {
    std::u16string text;  // what MRP40's text window holds at the read
    std::u16string delivered;
};
struct Sequence {
    const char* what;
    std::vector<Step> steps;
};

TEST(DecoderCapture, EachReadDeliversTheNewTextLessItsLastCharacter) {
    const std::u16string hundred = std::u16string(60, u'E') + std::u16string(40, u'T');
    const std::u16string forty = u"QQ9QQ DE QQ1QQ 5NN TU" + std::u16string(19, u'K');
    const Sequence sequences[] = {
        {"growth holds back the last character until the next growth",
         {{u"CQ", u"C"}, {u"CQ DE", u"Q D"}, {u"CQ DE QQ9QQ", u"E QQ9Q"}}},
        {"the first read delivers all that is shown, less the last character",
         {{u"CQ CQ DE QQ9QQ K", u"CQ CQ DE QQ9QQ "}}},
        {"a new text of the same length delivers nothing", {{u"CQ DE", u"CQ D"}, {u"5NN K", u""}}},
        {"a shrunk text is delivered again from its start",
         {{hundred, hundred.substr(0, 99)}, {forty, forty.substr(0, 39)}}},
        {"an empty text delivers nothing and starts over",
         {{u"CQ DE", u"CQ D"}, {u"", u""}, {u"TEST", u"TES"}}},
        {"a single character waits for the next", {{u"C", u""}, {u"CQ", u"C"}}},
        {"sha becomes the digit 0",
         {{u"5\u0428\u0428 K", u"500 "}, {u"5\u0428\u0428 K \u0428\u0428", u"K 0"}}},
    };
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        FakeDesktop desktop;
        DecoderCapture capture{desktop};
        const WindowHandle mrp = desktop.AddTopWindow(u"TMainForm", u"MRP40 Morse Decoder");
        for (int i = 0; i < 3; ++i) desktop.AddChild(mrp, u"TPanel");
        const WindowHandle text = desktop.AddChild(mrp, u"TMemo");
        for (const auto& step : sequence.steps) {
            desktop.SetTextDirectly(text, step.text);
            ASSERT_TRUE(capture.FindDecoderWindow());
            EXPECT_EQ(capture.GetDecoderText(), step.delivered) << "text of " << step.text.size();
            // The length is kept whatever it is: the same text read again is nothing new.
            ASSERT_TRUE(capture.FindDecoderWindow());
            EXPECT_EQ(capture.GetDecoderText(), u"") << "text of " << step.text.size() << " read again";
        }
    }
}

TEST_F(DecoderCaptureTest, TheTextIsFetchedOnlyWhenItsLengthChanged) {
    StartMrp40(u"CQ DE");
    EXPECT_EQ(Read(), u"CQ D");
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages()[0].kind, Kind::GetTextLength);
    EXPECT_EQ(desktop.Messages()[1].kind, Kind::GetText);
    EXPECT_EQ(desktop.Messages()[1].window, textWindow);
    EXPECT_EQ(desktop.Messages()[1].flags, 5u);  // the count is the length, not one more

    desktop.ClearLog();
    desktop.SetTextDirectly(textWindow, u"TEST1");
    EXPECT_EQ(Read(), u"");
    EXPECT_EQ(Sent(), std::vector<Kind>{Kind::GetTextLength});
}

TEST_F(DecoderCaptureTest, AMissingOrVanishedTextWindowReadsAsLengthZero) {
    main = desktop.AddTopWindow(u"TMainForm", u"MRP40 Morse Decoder");
    for (int i = 0; i < 3; ++i) desktop.AddChild(main, u"TPanel");
    EXPECT_EQ(Read(), u"");
    EXPECT_TRUE(desktop.Messages().empty());

    // The text window comes up late as the fourth child, is read, then goes again.
    textWindow = desktop.AddChild(main, u"TMemo", u"CQ DE");
    EXPECT_EQ(Read(), u"CQ D");
    desktop.Destroy(textWindow);
    EXPECT_EQ(Read(), u"");

    // A text window back with text: delivered from its start.
    textWindow = desktop.AddChild(main, u"TMemo", u"QQ9QQ K");
    EXPECT_EQ(Read(), u"QQ9QQ ");
}

TEST_F(DecoderCaptureTest, ATextWindowThatGoesWhileBeingReadDeliversNothing) {
    // Gone with its length query, then (another MRP40 instance) gone with its text query.
    for (const Kind goneWith : {Kind::GetTextLength, Kind::GetText}) {
        StartMrp40(u"CQ");
        EXPECT_EQ(Read(), u"C");
        desktop.SetTextDirectly(textWindow, u"CQ DE");
        desktop.OnMessage(textWindow, [&, goneWith](const FakeDesktop::Message& m) {
            if (m.kind == goneWith) desktop.Destroy(m.window);
        });
        EXPECT_EQ(Read(), u"");
        desktop.Destroy(main);
    }
    // The length was forgotten: the next text is read from its start.
    StartMrp40(u"CQ DE");
    EXPECT_EQ(Read(), u"CQ D");
}

TEST_F(DecoderCaptureTest, AQueryNotAnsweredInTimeChangesNothing) {
    StartMrp40(u"CQ");
    EXPECT_EQ(Read(), u"C");

    // The length is not answered: nothing delivered, the old length kept, and the next few reads
    // leave the stuck window alone.
    desktop.SetTextDirectly(textWindow, u"CQ DE");
    desktop.SetAnswering(textWindow, false);
    EXPECT_EQ(Read(), u"");
    ExpectReadsLeftOut();

    // The length is answered but the text is not.
    desktop.SetAnswering(textWindow, true);
    desktop.OnMessage(textWindow, [&](const FakeDesktop::Message& m) {
        if (m.kind == Kind::GetTextLength) desktop.SetAnswering(m.window, false);
    });
    EXPECT_EQ(Read(), u"");
    ExpectReadsLeftOut();

    // Answering again, the growth comes once: not the whole text again, nothing lost.
    desktop.OnMessage(textWindow, {});
    desktop.SetAnswering(textWindow, true);
    EXPECT_EQ(Read(), u"Q D");
    EXPECT_EQ(Read(), u"");
}

// A text window whose WM_GETTEXTLENGTH answers what it likes, whatever text it holds.
class ClaimingDesktop : public FakeDesktop {
public:
    platform::Answer<std::size_t> GetTextLength(WindowHandle window) override {
        const platform::Answer<std::size_t> answer = FakeDesktop::GetTextLength(window);
        if (answer.Answered() && claimedLength) return {answer.reply, *claimedLength};
        return answer;
    }
    std::optional<std::size_t> claimedLength;
};

TEST(DecoderCapture, ALengthBeyondTheBoundIsTakenAsNoAnswer) {
    // The bound is 64 Mi characters, far above a weekend's decoded text.
    const std::size_t claims[] = {std::size_t{64} * 1024 * 1024 + 1, std::size_t{1} << 31,
                                  static_cast<std::size_t>(-1)};
    for (std::size_t claim : claims) {
        SCOPED_TRACE(claim);
        ClaimingDesktop desktop;
        DecoderCapture capture{desktop};
        const WindowHandle mrp = desktop.AddTopWindow(u"TMainForm", u"MRP40 Morse Decoder");
        for (int i = 0; i < 3; ++i) desktop.AddChild(mrp, u"TPanel");
        const WindowHandle text = desktop.AddChild(mrp, u"TMemo", u"CQ");
        ASSERT_TRUE(capture.FindDecoderWindow());
        EXPECT_EQ(capture.GetDecoderText(), u"C");

        desktop.SetTextDirectly(text, u"CQ DE");
        desktop.claimedLength = claim;
        desktop.ClearLog();
        EXPECT_EQ(capture.GetDecoderText(), u"");
        // Nothing fetched, the old length kept, and the window left alone for a few reads.
        ASSERT_EQ(desktop.Messages().size(), 1u);
        EXPECT_EQ(desktop.Messages().front().kind, Kind::GetTextLength);
        desktop.ClearLog();
        for (int i = 0; i < kReadsLeftOut; ++i) EXPECT_EQ(capture.GetDecoderText(), u"");
        EXPECT_TRUE(desktop.Messages().empty());

        // Once its word is sane again, the growth comes once.
        desktop.claimedLength.reset();
        EXPECT_EQ(capture.GetDecoderText(), u"Q D");
    }
}

TEST(DecoderCapture, ALengthAtTheBoundIsFetched) {
    ClaimingDesktop desktop;
    DecoderCapture capture{desktop};
    const WindowHandle mrp = desktop.AddTopWindow(u"TMainForm", u"MRP40 Morse Decoder");
    for (int i = 0; i < 3; ++i) desktop.AddChild(mrp, u"TPanel");
    desktop.AddChild(mrp, u"TMemo", u"CQ");
    ASSERT_TRUE(capture.FindDecoderWindow());
    desktop.claimedLength = std::size_t{64} * 1024 * 1024;
    desktop.ClearLog();
    capture.GetDecoderText();
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages().back().kind, Kind::GetText);
}

TEST_F(DecoderCaptureTest, ARestartedMrp40IsComparedWithTheLengthLeftBefore) {
    EXPECT_FALSE(capture.FindDecoderWindow());
    EXPECT_EQ(capture.GetDecoderText(), u"");

    StartMrp40(u"HELLO");
    EXPECT_EQ(Read(), u"HELL");
    desktop.Destroy(main);
    desktop.ClearLog();
    EXPECT_FALSE(capture.FindDecoderWindow());
    EXPECT_EQ(capture.Light(), DecoderLight::NotFound) << "the window it held is gone";
    EXPECT_EQ(capture.GetDecoderText(), u"");
    EXPECT_TRUE(desktop.Messages().empty());

    StartMrp40(u"QQ9QQ DE QQ1QQ");
    EXPECT_EQ(Read(), u"Q DE QQ1Q");
}

}  // namespace
}  // namespace corvane::rx
