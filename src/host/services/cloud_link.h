#pragma once

#include "cloud/service.h"
#include "host/storage/key_value_store.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>

namespace host {

// The host's way to the cloud service: in this process on the cloud folder's file, or a server's address. Calls carry
// the session that signing in gave; a run that has none yet signs in again first with what this device holds.
class CloudLink {
public:
    using Answer = std::function<void(const cloud::Reply&)>;
    // Names a call, so that one still in flight can be given up.
    using CallId = std::uint64_t;

    // What a call sends: its text, or the text of a large one still being made on another thread, as a crowded camp's
    // document is, with its length. Such a call keeps its place among the others and goes once its text is made; one
    // whose making fails is refused as a bad request, for the reason that it failed with.
    struct Body {
        Body(std::string made);
        Body(std::shared_future<std::string> making, std::size_t size) : text(std::move(making)), size(size) {}

        // Whether the text can be taken without waiting for another thread.
        bool IsMade() const;

        std::shared_future<std::string> text;
        std::size_t size = 0;
        // Whether the answer's body is handed on whole as text: the backend then writes it out where it makes the
        // reply, into `cloud::Reply::written`, so that a large one is not written in a frame.
        bool answeredAsText = false;
    };
    // A body this long takes more than a frame to check and copy, and to write into the store.
    static constexpr std::size_t LargeBody = 64 << 10;

    // Where the service's calls go: in this process, or to a server. Either answers in a later frame.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Send(CallId id, std::string_view operation, const std::string& token, Body body,
                          Answer answer) = 0;
        // Drops the call in flight, if it still is, without its answer.
        virtual void Abandon(CallId id) { (void)id; }
        // Moves calls in flight along; once a frame.
        virtual void Poll() {}
        // Waits until the service has done every call made so far, answered or not.
        virtual void Settle() {}
        // Whether another game may have written news to the service's store since the last call for news was done,
        // told once. A server holds the call open instead.
        virtual bool TakeNewsElsewhere() { return false; }
    };

    // The device keeps the account and its secret under these keys.
    static constexpr const char* AccountKey = "account";
    static constexpr const char* SecretKey = "account_secret";

    CloudLink(KeyValueStore::Section& device, std::unique_ptr<Backend> backend);

    // The service on the SQLite file of a cloud folder, opened at the first call, so that a cloud that is out of
    // order fails its calls and not the start of the game. It answers a few frames after each call.
    static std::unique_ptr<Backend> InProcess(std::filesystem::path file);
    // fernhollow-cloud at `address` ("http://host:port"), through transfers that move along each frame.
    static std::unique_ptr<Backend> Server(std::string address);

    // A call as the signed-in player; one made while signing in is sent once that is done. A session that the service
    // has ended, as it does after a month, is given up: the call signs in again and is sent once more. The answer
    // always comes, at once or in a later frame, unless it is abandoned.
    CallId Call(std::string_view operation, const engine::Json& body, Answer answer);
    // The same with the body's text, for a body too large to build as a tree within a frame, or made aside.
    CallId CallWithText(std::string_view operation, Body body, Answer answer);
    // A call whose answer the caller hands on whole as text, which the reply's `Text()` gives: the service in this
    // process writes it out on its own thread, where a crowded camp's took some 30 million instructions of the frame
    // that was given it, and a server's is kept as it came, a long one read on a worker to tell that it is whole.
    CallId CallForText(std::string_view operation, const engine::Json& body, Answer answer);
    // Gives up a call still in flight: its answer never comes, and a transfer to a server is closed. A call that was
    // answered already is left as it is.
    void Abandon(CallId id);
    // Signing in: `operation` is one that needs no session and answers with one, which is kept.
    void SignIn(std::string_view operation, const engine::Json& body, Answer answer);
    void SignOut();
    bool HasSession() const { return !m_token.empty(); }
    const std::string& Token() const { return m_token; }
    // Changes with every signing in and out, so that what was asked for one session can be told from the next.
    std::uint64_t Session() const { return m_session; }
    // The account that this device signs in as; empty before the first signing in and after signing out.
    std::string Account() const { return m_device.Get<std::string>(AccountKey); }

    void Poll() { m_backend->Poll(); }
    // Whether another game on the same store may have said or pushed something since the last call for news; told once.
    bool TakeNewsElsewhere() { return m_backend->TakeNewsElsewhere(); }
    // For a tool that writes to the service's store beside the game: the calls made so far are done first.
    void Settle() { m_backend->Settle(); }

private:
    void Keep(const cloud::Reply& reply);
    void SendWithSession(CallId id, std::string operation, Body body, Answer answer);
    // Sends the call once this device has signed in again, as it does first when it has no session.
    void SendAfterSigningIn(CallId id, std::string operation, Body body, Answer answer);

    KeyValueStore::Section& m_device;
    std::unique_ptr<Backend> m_backend;
    std::string m_token;
    std::uint64_t m_session = 0;
    CallId m_lastCall = 0;
    // Calls that wait for signing in before they are sent.
    struct Waiting {
        std::string operation;
        Body body;
        Answer answer;
    };
    std::map<CallId, Waiting> m_waitingForSession;
    bool m_signingIn = false;
};

// The name of a failure for the game's cloud calls, such as "INVALID_ARGUMENT" or "UNAVAILABLE".
std::string FailureCode(cloud::Status status);

} // namespace host
