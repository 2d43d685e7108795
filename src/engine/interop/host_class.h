#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using HostBytes = std::vector<std::uint8_t>;

// One argument or result of a call into the host application.
using HostValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool, float, double, HostBytes>;
using HostArguments = std::vector<HostValue>;

// The result type followed by the argument types, each as its index in HostValue.
using HostSignature = std::vector<std::size_t>;

template <typename Result, typename... Arguments>
HostSignature MakeHostSignature() {
    using ResultValue = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    return {HostValue(ResultValue{}).index(), HostValue(std::remove_cvref_t<Arguments>{}).index()...};
}

// The host application has no such class or method, or the method failed.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A static method of the host application. Its body is given the call's own arguments, and may take them: a long
// text then reaches the host with no copy.
struct HostMethod {
    HostSignature signature;
    std::function<HostValue(HostArguments&)> body;

    HostValue Call(HostArguments arguments) const;
};

// A class of the host application, whose methods the game finds by name and signature. This and HostMessages are all
// that the game and its host know of each other.
class HostClass {
public:
    // The host's side. Withdrawing a class makes calls through handles that are still held fail.
    static std::shared_ptr<HostClass> Publish(const std::string& path);
    static void Withdraw(const std::string& path);
    void Define(const std::string& name, HostMethod method);
    void Undefine(const std::string& name);

    // The game's side. Both give null when there is no match.
    static std::shared_ptr<const HostClass> Find(const std::string& path);
    std::shared_ptr<const HostMethod> FindMethod(std::string_view name, const HostSignature& signature) const;

private:
    std::map<std::string, std::shared_ptr<HostMethod>, std::less<>> m_methods;
};

} // namespace engine
