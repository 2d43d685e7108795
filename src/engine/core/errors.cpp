/*
 * Builds readable type names and uses them in error text: following an empty handle throws with
 * the class's name, and caught exceptions become log lines by kind.
 */
#include "engine/core/errors.h"

#include "engine/log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

void ThrowMissingObject(const std::type_info& pointerType) {
    std::string name = ReadableName(pointerType);
    // The type is a pointer's, so the name ends in `*`: `engine::Widget*` is reported as
    // `engine::Widget`.
    name.pop_back();
    throw MissingObject("followed a handle to a missing " + name);
}

std::string ReadableName(const std::type_info& type) {
    // The demangler returns a `malloc` buffer, or null when it fails; hence `free`, and the raw
    // name as fallback.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void LogException(const std::exception_ptr& error, std::string_view place) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        Log::Debug("{}: cancelled", place);
    } catch (const std::exception& exception) {
        Log::Error("{}: {}", place, exception.what());
    } catch (...) {
        Log::Error("{}: unknown exception", place);
    }
}

} // namespace engine
