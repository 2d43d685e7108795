/*
 * Publishes host methods for the game to call by name, and queues the messages that go back.
 * Publish wraps each body so that observation, requested faults and exceptions are handled in one
 * place; a failure becomes a queued message or an error thrown to the caller. Nothing queued
 * reaches the game until DeliverMessages runs.
 */
#include "host/bridge.h"

#include "engine/interop/host_messages.h"
#include "engine/log.h"
#include "engine/values/format.h"

#include <utility>

using engine::HostArguments;
using engine::HostValue;

namespace host {
namespace {

// Gives the text that stands for {0} in a failure's payload. No arguments, or a first one that is
// neither an integer nor a string, give an empty text.
std::string FirstArgumentText(const HostArguments& arguments) {
    if (arguments.empty())
        return {};
    if (const auto* number = std::get_if<std::int32_t>(&arguments.front()))
        return std::to_string(*number);
    const auto* text = std::get_if<std::string>(&arguments.front());
    return text ? *text : std::string();
}

} // namespace

Bridge::Bridge() : m_class(engine::HostClass::Publish(ClassPath)) {}

Bridge::~Bridge() {
    engine::HostClass::Withdraw(ClassPath);
}

void Bridge::Undefine(const std::string& name) {
    m_class->Undefine(name);
}

void Bridge::Send(std::string message, std::string payload, std::string unheard) {
    m_messages.push_back({std::move(message), std::move(payload), std::move(unheard)});
}

void Bridge::SendFailure(const Failure& failure, const std::string& firstArgument, const std::string& reason) {
    engine::Log::Info("[host] {} {}: {}", failure.message, firstArgument, reason);
    Send(failure.message, engine::Format(failure.payload, firstArgument, reason));
}

void Bridge::DeliverMessages() {
    if (m_messages.empty())
        return;
    // The batch is taken out first, so a Send made during delivery fills a new queue and cannot
    // invalidate this loop.
    for (const Message& message : std::exchange(m_messages, {})) {
        if (!message.unheard.empty() && !engine::HostMessages::Receives(ListenerName)) {
            engine::Log::Info("[host] {}", message.unheard);
            continue;
        }
        engine::HostMessages::Deliver(ListenerName, message.name, message.payload);
    }
}

void Bridge::Publish(const std::string& name, engine::HostMethod method, HostValue emptyResult, Failure failure) {
    const auto guarded = [this, name, body = method.body, emptyResult, failure](HostArguments& arguments) {
        // Comes before the body, which may move strings out of the arguments.
        if (observer)
            observer(name, arguments);
        const Fault fault = FaultOf(name);
        if (fault == Fault::NeverAnswer)
            return emptyResult;
        try {
            // Thrown inside the try, so a requested failure takes the same path as a real one.
            if (fault == Fault::Fail)
                throw engine::HostError("failed on request");
            return body(arguments);
        } catch (const std::exception& error) {
            if (failure.message.empty())
                throw engine::HostError(name + ": " + error.what());
            engine::Log::Info("[host] {}: {}", name, error.what());
            // With the default payload, first argument "a" and reason "not linked" give "a|not
            // linked".
            Send(failure.message, engine::Format(failure.payload, FirstArgumentText(arguments), error.what()));
            return emptyResult;
        }
    };
    m_class->Define(name, {method.signature, guarded});
}

Fault Bridge::FaultOf(const std::string& method) const {
    const auto found = m_faults.find(method);
    return found != m_faults.end() ? found->second : Fault::None;
}

} // namespace host
