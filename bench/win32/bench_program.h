// What every benchmark program on the desk does around its measuring: reading its command line,
// saying why it stops, starting the stand-in logger and checking that no change strayed into a decoy.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "logger_standin.h"

namespace bench {

// One option of a command line: "--name=PATH", which must be given and is made a Windows path;
// "--name=N", which may be left out and must be above zero; or a bare "--name" that sets a flag.
struct Option {
    std::string_view name;  // with its "=" when it takes a value
    std::variant<std::wstring*, int*, bool*> into;
};

// Every argument read into its option. On an argument that is none of them, a path not given or a
// number not above zero: the usage line on the error output, and false.
bool ReadCommandLine(const char* program, int argc, char** argv, std::initializer_list<Option> options);

// Why `program` stops, on the error output; always false.
bool Fail(const char* program, const std::string& what);

// The stand-in logger started with its windows up, or a failure said.
bool StartLogger(e2e::LoggerStandIn& logger, const char* program);

// A change that went astray would have landed in a decoy: false, the decoy said, if one changed.
bool DecoysUnchanged(const e2e::LoggerStandIn& logger, const char* program);

}  // namespace bench
