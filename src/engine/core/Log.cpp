/*
 * Writes log lines to stderr and to listeners, and turns types and errors into readable text for
 * them. Lines from all threads meet in Write, where one lock covers the level check, the console
 * and the handlers, so threads take turns line by line. A listener registers the address of its
 * own handler and takes it back when destroyed.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include <cxxabi.h>
#include <fmt/format.h>

namespace Orvane {
namespace {

// Not a Global: the log is used before the engine starts, after it ends and on other threads.
struct Outputs {
    // Recursive because handlers run under the lock: one that logs or makes a Listener takes it
    // again on the same thread.
    std::recursive_mutex mutex;
    std::vector<const Log::Listener::Handler*> handlers;
    LogLevel consoleLevel = LogLevel::Warning;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

}  // namespace

std::string TypeName(std::type_index type) {
    // The demangled name is allocated with malloc, hence std::free; a null result falls back to
    // the raw name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    return TypeName(std::type_index(type));
}

std::string DescribeError(const std::exception_ptr& error) {
    if (!error) return "No error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
    } catch (...) {
        return "Unknown error";
    }
}

void Log::Write(LogLevel level, std::string_view message) {
    static constexpr std::array Labels{"info", "warning", "error", "fault"};
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    if (level >= outputs.consoleLevel) {
        const std::string line = fmt::format("{}: {}\n", Labels[static_cast<std::size_t>(level)], message);
        std::fputs(line.c_str(), stderr);
    }
    // Goes by index and rereads the size, since a handler may add a listener and make the vector
    // reallocate; the newcomer hears this line too.
    for (std::size_t i = 0; i < outputs.handlers.size(); ++i) (*outputs.handlers[i])(level, message);
}

void Log::Exception(const std::exception_ptr& error) {
    Error(DescribeError(error));
}

void Log::Unhandled(const std::exception_ptr& error) {
    Fault("Unhandled " + DescribeError(error));
}

void Log::SetConsoleLevel(LogLevel level) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().consoleLevel = level;
}

Log::Listener::Listener(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().handlers.push_back(&_handler);
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().handlers, &_handler);
}

}  // namespace Orvane
