/*
 * Keeps a registry of classes by path, each with its methods by name, which callers look up and
 * may hold on to. Withdrawing a class or replacing a method empties the old method's body, so a
 * caller still holding it gets a `HostError` rather than running it.
 */
#include "engine/interop/host_class.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<HostClass>>& Classes() {
    static std::map<std::string, std::shared_ptr<HostClass>> classes;
    return classes;
}

} // namespace

HostValue HostMethod::Call(HostArguments arguments) const {
    if (!body)
        throw HostError("The host application has gone");
    return body(arguments);
}

std::shared_ptr<HostClass> HostClass::Publish(const std::string& path) {
    // Disarms the methods of any class published here before; overwriting the entry alone would
    // leave them callable.
    Withdraw(path);
    return Classes()[path] = std::make_shared<HostClass>();
}

void HostClass::Withdraw(const std::string& path) {
    // An unknown path yields an empty node, so withdrawing twice is harmless.
    const auto entry = Classes().extract(path);
    if (!entry)
        return;
    for (const auto& [name, method] : entry.mapped()->m_methods)
        method->body = nullptr;
}

void HostClass::Define(const std::string& name, HostMethod method) {
    // The new method is a separate object, so old holders fail instead of reaching a body with
    // perhaps another signature.
    Undefine(name);
    m_methods[name] = std::make_shared<HostMethod>(std::move(method));
}

void HostClass::Undefine(const std::string& name) {
    if (const auto entry = m_methods.extract(name))
        entry.mapped()->body = nullptr;
}

std::shared_ptr<const HostClass> HostClass::Find(const std::string& path) {
    const auto found = Classes().find(path);
    return found != Classes().end() ? found->second : nullptr;
}

std::shared_ptr<const HostMethod> HostClass::FindMethod(std::string_view name, const HostSignature& signature) const {
    const auto found = m_methods.find(name);
    // A name known under a different signature counts as not found.
    return found != m_methods.end() && found->second->signature == signature ? found->second : nullptr;
}

} // namespace engine
