#include "host/services/cloud_link.h"

#include "cloud/checks.h"
#include "engine/assets/content.h"
#include "engine/async/aside.h"
#include "engine/async/at_work.h"
#include "engine/async/waits.h"
#include "engine/log.h"
#include "engine/log_keeping.h"
#include "engine/net/http.h"
#include "engine/system/application.h"
#include "engine/values/date_time.h"
#include "engine/values/word_filter.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

using engine::Json;

namespace host {
namespace {

// The pages of the cloud's file that each of its connections keeps in memory: it answers this game's player alone.
constexpr int kPageCacheKibibytes = 256;

// The game's own word list, which its name and chat filter reads too.
std::vector<std::string> OwnWords(std::string_view file) {
    return engine::WordFilter::ReadList(engine::content::ReadText(file).value_or(""));
}

// The service in this process, on a thread of its own, so that no frame waits for its store: opening it, and writing
// a large document such as a crowded camp or the backup, take longer than a frame. The store is opened as the thread
// starts. The calls run one after another in the order they were made, each on the clock as it was when it was made,
// and the answers are given in that order at the start of the next frame, as the host's messages are, or a few frames
// later for a large body. Where late results are waited for (`engine::Waits`), the game waits for the thread if it is
// late, so that play does not depend on how fast it is; otherwise a late answer, and those made after it, come in the
// first frame that finds it done. There, as on a screen, the thread also looks at the store now and then between calls
// for what other games on the cloud folder have said or pushed since the last call for news, so that the game can ask
// for it at once; where late results are waited for, the game hears it at its next call as before, in the same frame
// on any machine.
class InProcessBackend final : public CloudLink::Backend {
public:
    explicit InProcessBackend(std::filesystem::path file)
        : m_file(std::move(file)),
          m_clock(engine::DateTimeOffset::UtcNow().ToUnixTimeMilliseconds()),
          m_thread([this] { Work(); }) {}

    // Every call made is done before the store is closed, as it would have been by the time of its answer; the answers
    // not yet given are not.
    ~InProcessBackend() override {
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void Send(CloudLink::CallId id, std::string_view operation, const std::string& token, CloudLink::Body body,
              CloudLink::Answer answer) override {
        auto call = std::make_shared<Call>();
        call->id = id;
        call->operation = operation;
        call->token = token;
        call->due = m_polls + (body.size < CloudLink::LargeBody ? 1 : PollsForALargeBody);
        call->body = std::move(body.text);
        call->answeredAsText = body.answeredAsText;
        call->clock = engine::DateTimeOffset::UtcNow().ToUnixTimeMilliseconds();
        call->answer = std::move(answer);
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(call);
        }
        m_wake.notify_all();
        m_answering.push_back(std::move(call));
    }

    void Abandon(CloudLink::CallId id) override {
        for (const std::shared_ptr<Call>& call : m_answering) {
            if (call->id == id)
                call->answer = nullptr;
        }
    }

    void Poll() override {
        ++m_polls;
        m_watching = !engine::Waits::AreLateResultsWaited();
        // An answer may make another call, which is answered later still, so each is taken out before it is given.
        while (!m_answering.empty() && m_answering.front()->due <= m_polls) {
            if (!engine::Waits::AreLateResultsWaited() && !IsDone(*m_answering.front())) {
                engine::Waits::CountLate(kWaitedFor);
                return;
            }
            const std::shared_ptr<Call> call = std::move(m_answering.front());
            m_answering.pop_front();
            WaitFor(*call);
            WriteOpeningLines();
            for (const auto& [level, line] : call->lines)
                engine::Log::Write(level, line);
            if (call->answer)
                call->answer(call->reply);
        }
    }

    void Settle() override {
        for (const std::shared_ptr<Call>& call : m_answering)
            WaitFor(*call);
    }

    bool TakeNewsElsewhere() override { return m_watching && m_newsElsewhere.exchange(false); }

    // The frames from the call of a large body to its answer: time enough for the thread to write a crowded camp while
    // the game goes on.
    static constexpr std::uint64_t PollsForALargeBody = 4;
    // How often the thread looks at the store for news between calls, while it watches.
    static constexpr std::chrono::milliseconds LookEvery{8};

private:
    struct Call {
        CloudLink::CallId id = 0;
        std::string operation;
        std::string token;
        // Made, or being made on a worker, which the thread waits for in the call's turn.
        std::shared_future<std::string> body;
        bool answeredAsText = false;
        std::int64_t clock = 0;
        std::uint64_t due = 0;
        CloudLink::Answer answer;
        // Written by the thread before `done`.
        cloud::Reply reply;
        std::vector<engine::LogLine> lines;
        bool done = false;
    };

    // What opening the store logged, with the first answer.
    void WriteOpeningLines() {
        std::vector<engine::LogLine> lines;
        {
            const std::lock_guard lock(m_mutex);
            lines = std::move(m_openingLines);
            m_openingLines.clear();
        }
        for (const auto& [level, line] : lines)
            engine::Log::Write(level, line);
    }

    static constexpr const char* kWaitedFor = "a call to the cloud in this process";

    bool IsDone(const Call& call) {
        const std::lock_guard lock(m_mutex);
        return call.done;
    }

    void WaitFor(const Call& call) {
        std::unique_lock lock(m_mutex);
        if (call.done)
            return;
        const engine::Waits::Timed timed(kWaitedFor);
        m_finished.wait(lock, [&call] { return call.done; });
    }

    void Work() {
        // The store's library grows the thread's heap a page at a time as it opens the store, each time under the lock
        // on the address space that the game's thread needs for its own pages.
        engine::Application::MakeRoomInThreadHeap();
        {
            const engine::AtWork working;
            std::vector<engine::LogLine> lines;
            engine::KeepLogOnThisThread(&lines);
            Service();
            engine::KeepLogOnThisThread(nullptr);
            const std::lock_guard lock(m_mutex);
            m_openingLines = std::move(lines);
        }
        for (;;) {
            std::shared_ptr<Call> call;
            {
                std::unique_lock lock(m_mutex);
                while (!m_closing && m_queue.empty()) {
                    if (!m_watching) {
                        m_wake.wait(lock);
                    } else if (m_wake.wait_for(lock, LookEvery) == std::cv_status::timeout && m_queue.empty() &&
                               !m_closing) {
                        lock.unlock();
                        {
                            const engine::AtWork working;
                            LookForNews();
                        }
                        lock.lock();
                    }
                }
                if (m_queue.empty())
                    return;
                call = std::move(m_queue.front());
                m_queue.pop_front();
            }
            {
                const engine::AtWork working;
                // What the call for news tells is all that the store had when it began, at least.
                if (call->operation == "events")
                    m_markTold = NewsMark();
                Run(*call);
            }
            {
                // Let go of before the game can see it done, so that the game lets go of it last, with the answer and
                // the handles that it holds, which belong to the game's thread.
                const std::lock_guard lock(m_mutex);
                call->done = true;
                call.reset();
            }
            m_finished.notify_all();
        }
    }

    void Run(Call& call) {
        engine::KeepLogOnThisThread(&call.lines);
        m_clock = call.clock;
        if (const std::string* body = TextOf(call)) {
            cloud::Service* service = Service();
            call.reply = service ? service->Call(call.operation, call.token, std::string_view(*body))
                                 : cloud::Reply::Failure(cloud::Status::Unavailable, "the cloud cannot be opened");
            if (call.answeredAsText && call.reply.Succeeded())
                call.reply.written = call.reply.body.Dump();
        }
        engine::KeepLogOnThisThread(nullptr);
    }

    // The body, once it is made; null, with the call refused, where its making failed.
    static const std::string* TextOf(Call& call) {
        try {
            return &call.body.get();
        } catch (const std::exception& error) {
            call.reply = cloud::Reply::Failure(cloud::Status::BadRequest, error.what());
            return nullptr;
        }
    }

    // On the thread only. Nothing is known before the first call for news, and a store that cannot be read has nothing
    // to tell.
    std::optional<std::pair<std::int64_t, std::int64_t>> NewsMark() {
        try {
            if (cloud::Service* service = m_service ? &*m_service : nullptr)
                return service->NewsMark();
        } catch (const std::exception&) {
        }
        return std::nullopt;
    }

    void LookForNews() {
        if (!m_watching || !m_markTold || m_newsElsewhere)
            return;
        if (const auto mark = NewsMark(); mark && mark != m_markTold)
            m_newsElsewhere = true;
    }

    // On the thread only.
    cloud::Service* Service() {
        if (!m_service) {
            try {
                // Every game on this cloud folder runs on this machine, whose login names the player.
                m_service.emplace(cloud::OpenSqliteStore(m_file, kPageCacheKibibytes),
                                  cloud::Settings{.clock = [this] { return m_clock; },
                                                  .blockedWords = OwnWords(cloud::BlockedWordsFile),
                                                  .allowedWords = OwnWords(cloud::AllowedWordsFile),
                                                  .trustProviderNames = true});
            } catch (const std::exception& error) {
                engine::Log::Warning("[host] The cloud at {} cannot be opened: {}", m_file.string(), error.what());
                return nullptr;
            }
        }
        return &*m_service;
    }

    std::filesystem::path m_file;
    // The game's side.
    std::uint64_t m_polls = 0;
    std::deque<std::shared_ptr<Call>> m_answering; // in the order made
    // Shared with the thread.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<Call>> m_queue;
    bool m_closing = false;
    std::vector<engine::LogLine> m_openingLines;
    // Whether the thread looks for news between calls, as the game on a screen has it, and what it found.
    std::atomic<bool> m_watching = false;
    std::atomic<bool> m_newsElsewhere = false;
    // The thread's.
    std::optional<std::pair<std::int64_t, std::int64_t>> m_markTold; // when the last call for news began
    std::int64_t m_clock;                                            // of the call that runs, or of the start
    std::optional<cloud::Service> m_service;
    std::thread m_thread; // last, so that it starts when all else is ready
};

// Calls to fernhollow-cloud. Each is a transfer of its own, and a wait for news is one that the server holds open. The
// transfers start in the order of the calls: a call whose body is still being made holds back those made after it.
class ServerBackend final : public CloudLink::Backend {
public:
    explicit ServerBackend(std::string address) : m_address(std::move(address)) {
        while (m_address.ends_with('/'))
            m_address.pop_back();
    }

    void Send(CloudLink::CallId id, std::string_view operation, const std::string& token, CloudLink::Body body,
              CloudLink::Answer answer) override {
        m_calls.push_back({.id = id,
                           .url = m_address + "/v1/" + std::string(operation),
                           .token = token,
                           .body = std::move(body),
                           .answer = std::move(answer)});
        StartInTurn();
    }

    void Poll() override {
        ++m_polls;
        StartInTurn();
        // An answer may make another call, so the finished ones are taken out first.
        std::vector<Call> finished;
        for (auto call = m_calls.begin(); call != m_calls.end();) {
            if (call->transfer && call->transfer->IsDone() && IsLongText(*call))
                ReadAside(*call);
            if (IsAnswered(*call)) {
                finished.push_back(std::move(*call));
                call = m_calls.erase(call);
            } else {
                ++call;
            }
        }
        for (Call& call : finished)
            call.answer(call.refused   ? *call.refused
                        : call.reading ? engine::Waits::Get(kReadWaitedFor, *call.reading)
                                       : ReplyOf(call.transfer->TakeResponse(), call.body.answeredAsText));
    }

    // Closing the transfer is what tells the server that nobody waits for this answer any more.
    void Abandon(CloudLink::CallId id) override {
        std::erase_if(m_calls, [id](const Call& call) { return call.id == id; });
    }

    static constexpr int WaitSeconds = 20;

private:
    struct Call {
        CloudLink::CallId id;
        std::string url;
        std::string token;
        CloudLink::Body body;
        CloudLink::Answer answer;
        // Once its body is made: its transfer, or why it cannot be sent.
        std::optional<engine::HttpCall> transfer;
        std::optional<cloud::Reply> refused;
        // A long answer handed on as text, read on a worker once it has come, and the poll from which it is given.
        std::optional<std::future<cloud::Reply>> reading;
        std::uint64_t readBy = 0;
    };

    static constexpr const char* kBodyWaitedFor = "a call's body to the cloud being made";
    static constexpr const char* kReadWaitedFor = "a long answer of the cloud being read";

    // A crowded camp's answer takes tens of millions of instructions to read, which a frame cannot spare: one handed on
    // as text, which the game reads again where it takes it, is read on a worker, to tell whether it is whole, and
    // given once it is read, a frame later at the soonest. A shorter one, or one that is given as its tree, is read in
    // the frame that it comes in.
    static constexpr std::size_t kLongAnswer = CloudLink::LargeBody;

    static bool IsLongText(const Call& call) {
        return call.body.answeredAsText && call.transfer->Response().body.size() >= kLongAnswer;
    }

    void ReadAside(Call& call) {
        call.reading = engine::RunAside(
            [response = call.transfer->TakeResponse()]() mutable { return ReplyOf(std::move(response), true); });
        call.readBy = m_polls + 1;
        // Its transfer is done with.
        call.transfer.reset();
    }

    bool IsAnswered(const Call& call) const {
        if (call.reading)
            return m_polls >= call.readBy && engine::Waits::MayTake(kReadWaitedFor, *call.reading);
        return call.refused || (call.transfer && call.transfer->HasFinished());
    }

    void StartInTurn() {
        for (Call& call : m_calls) {
            if (call.transfer || call.refused)
                continue;
            if (!engine::Waits::AreLateResultsWaited() && !call.body.IsMade())
                return;
            std::string body;
            try {
                body = engine::Waits::Get(kBodyWaitedFor, call.body.text);
            } catch (const std::exception& error) {
                call.refused = cloud::Reply::Failure(cloud::Status::BadRequest, error.what());
                continue;
            }
            engine::HttpHeaders headers{{"Content-Type", "application/json"}};
            if (!call.token.empty())
                headers.emplace_back("Authorization", "Bearer " + call.token);
            call.transfer.emplace(engine::HttpRequest{.url = std::move(call.url),
                                                      .method = "POST",
                                                      .headers = std::move(headers),
                                                      .body = std::move(body),
                                                      .timeoutSeconds = WaitSeconds + 10});
        }
    }

    // An answer handed on as text keeps the text that the server sent, and no tree: it is read only to tell that it is
    // whole.
    static cloud::Reply ReplyOf(engine::HttpResponse response, bool asText) {
        std::optional<Json> body = Json::TryParse(response.body);
        if (response.status == 0 || !body || !body->IsObject()) {
            const std::string why = response.error.empty() ? "the cloud's answer cannot be read" : response.error;
            return cloud::Reply::Failure(cloud::Status::Unavailable, why);
        }
        cloud::Reply reply{static_cast<cloud::Status>(response.status), std::move(*body)};
        if (asText && reply.Succeeded()) {
            reply.body = Json::Object();
            reply.written = std::move(response.body);
        }
        return reply;
    }

    std::string m_address;
    std::vector<Call> m_calls;
    std::uint64_t m_polls = 0;
};

} // namespace

std::string FailureCode(cloud::Status status) {
    switch (status) {
    case cloud::Status::Ok: return "OK";
    case cloud::Status::BadRequest:
    case cloud::Status::TooLarge: return "INVALID_ARGUMENT";
    case cloud::Status::Unauthorized: return "UNAUTHENTICATED";
    case cloud::Status::Forbidden: return "PERMISSION_DENIED";
    case cloud::Status::NotFound: return "NOT_FOUND";
    case cloud::Status::Conflict: return "FAILED_PRECONDITION";
    case cloud::Status::TooMany: return "RESOURCE_EXHAUSTED";
    case cloud::Status::Failed: return "INTERNAL";
    case cloud::Status::Unavailable: return "UNAVAILABLE";
    }
    return "UNKNOWN";
}

CloudLink::Body::Body(std::string made) {
    std::promise<std::string> promise;
    size = made.size();
    promise.set_value(std::move(made));
    text = promise.get_future().share();
}

bool CloudLink::Body::IsMade() const {
    return text.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

CloudLink::CloudLink(KeyValueStore::Section& device, std::unique_ptr<Backend> backend)
    : m_device(device), m_backend(std::move(backend)) {}

std::unique_ptr<CloudLink::Backend> CloudLink::InProcess(std::filesystem::path file) {
    return std::make_unique<InProcessBackend>(std::move(file));
}

std::unique_ptr<CloudLink::Backend> CloudLink::Server(std::string address) {
    return std::make_unique<ServerBackend>(std::move(address));
}

CloudLink::CallId CloudLink::Call(std::string_view operation, const Json& body, Answer answer) {
    return CallWithText(operation, body.Dump(), std::move(answer));
}

CloudLink::CallId CloudLink::CallForText(std::string_view operation, const Json& body, Answer answer) {
    Body text(body.Dump());
    text.answeredAsText = true;
    return CallWithText(operation, std::move(text), std::move(answer));
}

CloudLink::CallId CloudLink::CallWithText(std::string_view operation, Body body, Answer answer) {
    const CallId id = ++m_lastCall;
    if (HasSession())
        SendWithSession(id, std::string(operation), std::move(body), std::move(answer));
    else
        SendAfterSigningIn(id, std::string(operation), std::move(body), std::move(answer));
    return id;
}

// A game that runs longer than its session, which the service ends after a month, would otherwise be refused every
// call until it is started again.
void CloudLink::SendWithSession(CallId id, std::string operation, Body body, Answer answer) {
    const std::string token = m_token;
    m_backend->Send(id, operation, token, body,
                    [this, id, token, account = Account(), operation, body,
                     answer = std::move(answer)](const cloud::Reply& reply) mutable {
                        // A call of another player's, made before signing out or in as someone else, is not theirs to
                        // make.
                        if (reply.status != cloud::Status::Unauthorized || Account() != account)
                            return answer(reply);
                        // Once only: the call sent again is answered as it is. Another call may have signed in again
                        // already, or be doing so.
                        if (m_token == token)
                            m_token.clear();
                        SendAfterSigningIn(id, std::move(operation), std::move(body), std::move(answer));
                    });
}

void CloudLink::SendAfterSigningIn(CallId id, std::string operation, Body body, Answer answer) {
    // A call made while signing in waits for it; one made without a session signs in again with what this device
    // holds, and waits too.
    if (!m_signingIn && !HasSession()) {
        const std::string account = m_device.Get<std::string>(AccountKey);
        if (account.empty())
            return answer(cloud::Reply::Failure(cloud::Status::Unauthorized, "not signed in"));
        SignIn("sign_in", Json::Object({{"account", account}, {"secret", m_device.Get<std::string>(SecretKey)}}), {});
    }
    if (!HasSession()) {
        m_waitingForSession.emplace(id, Waiting{std::move(operation), std::move(body), std::move(answer)});
        return;
    }
    m_backend->Send(id, operation, m_token, body, std::move(answer));
}

void CloudLink::Abandon(CallId id) {
    if (m_waitingForSession.erase(id) == 0)
        m_backend->Abandon(id);
}

void CloudLink::SignIn(std::string_view operation, const Json& body, Answer answer) {
    m_signingIn = true;
    m_backend->Send(++m_lastCall, operation, {}, body.Dump(), [this, answer](const cloud::Reply& reply) {
        m_signingIn = false;
        if (reply.Succeeded())
            Keep(reply);
        if (answer)
            answer(reply);
        for (auto& [id, waiting] : std::exchange(m_waitingForSession, {})) {
            if (HasSession())
                m_backend->Send(id, waiting.operation, m_token, waiting.body, std::move(waiting.answer));
            else
                waiting.answer(reply.Succeeded() ? cloud::Reply::Failure(cloud::Status::Unauthorized, "not signed in")
                                                 : reply);
        }
    });
}

void CloudLink::Keep(const cloud::Reply& reply) {
    m_token = reply.body.GetString("token");
    ++m_session;
    m_device.Set(AccountKey, reply.body.GetString("account"));
    m_device.Set(SecretKey, reply.body.GetString("secret"));
}

void CloudLink::SignOut() {
    m_token.clear();
    ++m_session;
    m_device.Remove(AccountKey);
    m_device.Remove(SecretKey);
}

} // namespace host
