// The one kind of error Corvane raises: a text for the default error report.
#pragma once

#include <exception>
#include <string>

namespace corvane::app {

class AppError : public std::exception {
public:
    explicit AppError(std::u16string message) : message_(std::move(message)) {}
    const std::u16string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return "Corvane error"; }

private:
    std::u16string message_;
};

}  // namespace corvane::app
