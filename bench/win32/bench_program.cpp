// What every benchmark program on the desk does around its measuring.
#include "bench_program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "test_paths.h"

namespace bench {

namespace {

// Turns the command line into values stored straight through the callers' pointers, then checks
// all options together, and gives the programs one way to report a failure and stop. Arguments are
// handled in order, so a repeated option keeps its last value, and a rejected command line may
// already have changed some targets. The reporting helpers return false so that callers can pass
// the result on.
bool Read(int argc, char** argv, std::initializer_list<Option> options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto option = std::find_if(options.begin(), options.end(), [arg](const Option& o) {
            // A name ending in "=" matches as a prefix, so "--rounds=5" fits "--rounds=" and
            // leaves "5" as the value; a flag must match whole.
            return o.name.ends_with('=') ? arg.starts_with(o.name) : arg == o.name;
        });
        if (option == options.end()) return false;
        const std::string value(arg.substr(option->name.size()));
        if (auto* path = std::get_if<std::wstring*>(&option->into)) **path = e2e::ToWindowsPath(value);
        else if (auto* number = std::get_if<int*>(&option->into)) **number = std::atoi(value.c_str());
        else *std::get<bool*>(option->into) = true;
    }
    // Options left out are checked too: an int keeps the caller's default, which must therefore be
    // above zero, and a path that starts empty must be given.
    return std::all_of(options.begin(), options.end(), [](const Option& o) {
        if (auto* path = std::get_if<std::wstring*>(&o.into)) return !(*path)->empty();
        if (auto* number = std::get_if<int*>(&o.into)) return **number > 0;
        return true;
    });
}

}  // namespace

bool ReadCommandLine(const char* program, int argc, char** argv, std::initializer_list<Option> options) {
    if (Read(argc, argv, options)) return true;
    // A path must be given; a number or a flag may be left out.
    std::fprintf(stderr, "usage: %s", program);
    for (const Option& o : options) {
        // A string_view need not end in a zero, so printf is given the length, which "%.*s" takes
        // as an int.
        const int length = static_cast<int>(o.name.size());
        if (std::holds_alternative<std::wstring*>(o.into)) std::fprintf(stderr, " %.*sPATH", length, o.name.data());
        else if (std::holds_alternative<int*>(o.into)) std::fprintf(stderr, " [%.*sN]", length, o.name.data());
        else std::fprintf(stderr, " [%.*s]", length, o.name.data());
    }
    std::fprintf(stderr, "\n");
    return false;
}

bool Fail(const char* program, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", program, what.c_str());
    return false;
}

bool StartLogger(e2e::LoggerStandIn& logger, const char* program) {
    // Fail runs only when Start returns false, and its own false then becomes the result.
    return logger.Start() || Fail(program, "the stand-in logger's windows did not appear");
}

bool DecoysUnchanged(const e2e::LoggerStandIn& logger, const char* program) {
    for (const std::wstring& decoy : logger.ChangedDecoys()) {
        std::fprintf(stderr, "%s: a decoy changed: %ls\n", program, decoy.c_str());
        // Stops at the first changed decoy, so one is named even if several changed.
        return false;
    }
    return true;
}

}  // namespace bench
