// Finding a running program by its executable file name: exact names only, first match wins.
#include <gtest/gtest.h>

#include "fakes/fake_process_list.h"
#include "skimmer/process_lookup.h"

namespace corvane {
namespace {

using platform::ProcessEntry;

TEST(GetProcessByEXE, MatchesTheBareNameExactlyAndTakesTheFirst) {
    fakes::FakeProcessList processes;
    processes.processes = std::vector<ProcessEntry>{
        {u"System", 4}, {u"explorer.exe", 1200}, {u"CwSkimmer.exe", 3400}, {u"CwSkimmer.exe", 3500},
    };
    const std::pair<std::u16string, std::uintptr_t> cases[] = {
        {u"CwSkimmer.exe", 3400},  // the first of two in the system's order
        {u"explorer.exe", 1200},
        {u"cwskimmer.exe", 0},     // letter case counts
        {u"CWSKIMMER.EXE", 0},
        {u"C:\\Program Files\\Afreet\\CwSkimmer\\CwSkimmer.exe", 0},  // entries hold bare names
        {u"CwSkimmer.exe ", 0},    // nothing is trimmed
        {u"CwSkimmer", 0},
        {u"", 0},
    };
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(skimmer::GetProcessByEXE(processes, name), id) << std::string(name.begin(), name.end());
    }
}

TEST(GetProcessByEXE, NothingRunningOrNoListGivesZero) {
    fakes::FakeProcessList processes;
    EXPECT_EQ(skimmer::GetProcessByEXE(processes, u"CwSkimmer.exe"), 0u);
    processes.processes.reset();
    EXPECT_EQ(skimmer::GetProcessByEXE(processes, u"CwSkimmer.exe"), 0u);
    platform::ProcessList unreadable;  // the do-nothing base
    EXPECT_EQ(skimmer::GetProcessByEXE(unreadable, u"CwSkimmer.exe"), 0u);
}

TEST(GetProcessByEXE, EachCallReadsAFreshList) {
    fakes::FakeProcessList processes;
    processes.processes = std::vector<ProcessEntry>{{u"CwSkimmer.exe", 77}};
    EXPECT_EQ(skimmer::GetProcessByEXE(processes, u"CwSkimmer.exe"), 77u);
    processes.processes = std::vector<ProcessEntry>{};  // the program ended between two ticks
    EXPECT_EQ(skimmer::GetProcessByEXE(processes, u"CwSkimmer.exe"), 0u);
    EXPECT_EQ(processes.snapshots, 2);
}

}  // namespace
}  // namespace corvane
