#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Thrown when a `Ref` or `Shared` is followed to nothing.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown out of a wait whose token was cancelled. It ends its task quietly.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

// Takes the type of the pointer, which is known even where the class is only declared.
[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);

std::string ReadableName(const std::type_info& type);

// Logs an exception that ended `place`. Cancellation is no error and is passed over.
void LogException(const std::exception_ptr& error, std::string_view place);

// Runs a callback so that an exception ends it alone. False when it threw.
template <class Callback>
bool RunContained(std::string_view place, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        LogException(std::current_exception(), place);
        return false;
    }
}

} // namespace engine
