// The logger watch: read-back into the heard number, closing with the logger.
#include <gtest/gtest.h>

#include "fakes/entry_and_watch.h"

namespace corvane {
namespace {

using fields::Field;
using fakes::FakeDesktop;

// Drives the logger watch over a fake desktop: a test puts text into the logger's control or
// Corvane's field, fires the timer handlers by hand, then reads the field, the desktop's message
// log and the host's counters. Ticks happen only when a test calls them, so it decides exactly how
// many pass. StartLogger has to run before the handles in tree are used, and it empties the log so
// that later counts cover only what the watch sends.
class LoggerWatchTest : public ::testing::Test, protected fakes::EntryAndWatch {
protected:
    void StartLogger() {
        tree = fakes::BuildLoggerTree(desktop);
        desktop.ClearLog();
    }
    int SetTexts() const {
        int count = 0;
        for (const auto& m : desktop.Messages()) count += m.kind == FakeDesktop::Kind::SetText;
        return count;
    }
};

TEST_F(LoggerWatchTest, WithoutLoggerTicksDoNothing) {
    view.SetFieldText(Field::NR1, u"123");
    watch.Timer1Timer();
    watch.Timer1Timer();
    EXPECT_EQ(host.timer2Starts, 0);
    EXPECT_EQ(view.FieldText(Field::NR1), u"123");  // nothing read leaves the field alone
    EXPECT_TRUE(desktop.Messages().empty());
}

TEST_F(LoggerWatchTest, LoggerStartedLaterIsWatchedFromItsFirstTickOnce) {
    watch.Timer1Timer();
    StartLogger();
    desktop.SetTextDirectly(tree.heardNumber, u"042");
    watch.Timer1Timer();
    watch.Timer1Timer();
    // Two of the three ticks find the logger, yet timer 2 is started once, so finding it again is
    // not a new start.
    EXPECT_EQ(host.timer2Starts, 1);
    EXPECT_EQ(view.FieldText(Field::NR1), u"042");
}

TEST_F(LoggerWatchTest, ReadBackFollowsTheLoggerAndSettlesAfterOneWriteBack) {
    struct Case {
        const char* name;
        std::u16string logger, field;
        std::u16string shown;  // in Corvane and, after the write-back, in the logger
        int pushes;
    };
    const Case cases[] = {
        {"equal: nothing happens", u"599", u"599", u"599", 0},
        {"lower case comes back upper case", u"abc", u"", u"ABC", 1},
        {"ten characters are held to nine", u"1234567890", u"", u"123456789", 1},
        {"a tenth character typed in Corvane is cut", u"1234567890", u"1234567890", u"123456789", 1},
        {"an emptied logger control empties the field", u"", u"12", u"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The desktop is replaced for each row but the watch and the view carry over, so the field
        // has to be set again below even when the row wants it empty.
        desktop = FakeDesktop();
        StartLogger();
        // This puts no SetText into the log; the first row's count of 0 depends on that.
        desktop.SetTextDirectly(tree.heardNumber, c.logger);
        view.SetFieldText(Field::NR1, c.field);
        watch.Timer1Timer();
        EXPECT_EQ(view.FieldText(Field::NR1), c.shown);
        EXPECT_EQ(desktop.TextOf(tree.heardNumber), c.shown);
        EXPECT_EQ(SetTexts(), c.pushes);
        desktop.ClearLog();
        watch.Timer1Timer();
        // Both sides now hold the same text; without this the two programs would go on rewriting
        // each other at every tick.
        EXPECT_EQ(SetTexts(), 0) << "the next tick must settle";
    }
}

TEST_F(LoggerWatchTest, ClosesWhenTheContestWindowIsGoneButNotWhenHidden) {
    StartLogger();
    watch.Timer1Timer();
    bridge.ShowContestWindow(false);
    watch.Timer2Timer();
    EXPECT_EQ(host.closes, 0);
    desktop.Destroy(tree.contest);
    watch.Timer2Timer();
    EXPECT_EQ(host.closes, 1);
}

}  // namespace
}  // namespace corvane
