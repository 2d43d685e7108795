#pragma once

#include "engine/interop/host_class.h"

#include <deque>

namespace host {

// How a test makes a call go wrong.
enum class Fault {
    None,
    Fail,        // the call sends its failure message, or throws if it has none
    NeverAnswer, // the call does nothing and returns an empty result
};

// The message with which a call reports that it failed. In the payload, {0} is the call's first argument and {1} the
// reason.
struct Failure {
    std::string message;
    std::string payload = "{0}|{1}";
};

// The host's end of the bridge: the methods that the game calls by name, and the messages on their way back.
// The methods stop working when it is destroyed, so they may refer to anything that lives as long as it does.
class Bridge {
public:
    static constexpr const char* ClassPath = "com.harrowick.client.HostBridge";
    static constexpr const char* ListenerName = "PlatformSdkListener";

    Bridge();
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    // Publishes a method under `name`; its signature is that of the callable.
    template <typename Callable>
    void Define(const std::string& name, Callable body, Failure failure = {}) {
        DefineFunction(name, std::function(std::move(body)), std::move(failure));
    }
    template <typename Service, typename Result, typename... Arguments>
    void Define(const std::string& name, Service* service, Result (Service::*method)(Arguments...),
                Failure failure = {}) {
        Define(name, [=](Arguments... arguments) { return (service->*method)(arguments...); }, std::move(failure));
    }
    void Undefine(const std::string& name);

    // Queues a message for the game's listener. `unheard`, where given, is what is logged in its place when the game
    // has no listener yet as it is handed over, as at the host's start, by a service that keeps what it tells and
    // tells it again once asked: the message is not lost then.
    void Send(std::string message, std::string payload = {}, std::string unheard = {});
    // Queues a call's failure message, for a call whose answer comes later than its return.
    void SendFailure(const Failure& failure, const std::string& firstArgument, const std::string& reason);
    // Hands over what was queued before this call; answers to these wait for the next one.
    void DeliverMessages();

    // For tests.
    void SetFault(const std::string& method, Fault fault) { m_faults[method] = fault; }
    std::function<void(const std::string& method, const engine::HostArguments&)> observer;

private:
    struct Message {
        std::string name;
        std::string payload;
        std::string unheard;
    };

    template <typename Result, typename... Arguments>
    void DefineFunction(const std::string& name, std::function<Result(Arguments...)> body, Failure failure) {
        // A body that takes an argument by value takes it from the call.
        const auto unpack = [body]<std::size_t... Index>(engine::HostArguments& arguments,
                                                         std::index_sequence<Index...>) {
            return body(std::get<std::remove_cvref_t<Arguments>>(std::move(arguments.at(Index)))...);
        };
        const auto call = [unpack](engine::HostArguments& arguments) -> engine::HostValue {
            if constexpr (std::is_void_v<Result>) {
                unpack(arguments, std::index_sequence_for<Arguments...>());
                return {};
            } else {
                return unpack(arguments, std::index_sequence_for<Arguments...>());
            }
        };
        using ResultValue = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        Publish(name, {engine::MakeHostSignature<Result, Arguments...>(), call}, ResultValue{}, std::move(failure));
    }

    void Publish(const std::string& name, engine::HostMethod method, engine::HostValue emptyResult, Failure failure);
    Fault FaultOf(const std::string& method) const;

    std::shared_ptr<engine::HostClass> m_class;
    std::deque<Message> m_messages;
    std::map<std::string, Fault> m_faults;
};

} // namespace host
