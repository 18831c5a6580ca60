#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Orvane {

/// A type's name as it is written in code.
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

/// "Type: message" of an error.
std::string DescribeError(const std::exception_ptr& error);

enum class LogLevel {
    Info,
    Warning,
    /// Something went wrong, and the code that met it dealt with it.
    Error,
    /// A defect of the game: an error nobody handled, or a missing asset, glyph or text. The game goes on; tests and
    /// the driver fail.
    Fault,
};

/// The developer log. Safe on any thread.
namespace Log {

void Write(LogLevel level, std::string_view message);

inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
inline void Fault(std::string_view message) {
    Write(LogLevel::Fault, message);
}

/// Logs an error that was caught and dealt with.
void Exception(const std::exception_ptr& error = std::current_exception());
/// Logs an error that had nowhere to go.
void Unhandled(const std::exception_ptr& error = std::current_exception());

/// Lines below `level` stay off the console; warnings and worse are shown to begin with.
void SetConsoleLevel(LogLevel level);

/// Hears every line, on the thread that wrote it, for as long as it lives.
class Listener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler _handler;
};

}  // namespace Log

/// Runs `action`; an error is logged as unhandled and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Log::Unhandled();
    }
}

}  // namespace Orvane
