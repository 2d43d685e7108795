#include "cloud/http_server.h"

#include "cloud/service.h"
#include "cloud/translator.h"
#include "engine/log.h"
#include "engine/values/json.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <thread>
#include <unordered_map>

namespace cloud {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using engine::Json;

constexpr auto ReadTimeout = std::chrono::seconds(60);
constexpr int MaxWaitSeconds = 25;
constexpr std::size_t MaxHeaderBytes = 8 << 10;
constexpr std::string_view CallPrefix = "/v1/";
// Translations wait for another service, each on a thread of its own, so that nobody else waits with them.
constexpr int MaxTranslations = 4;

std::string BearerToken(std::string_view header) {
    constexpr std::string_view Scheme = "Bearer ";
    return header.starts_with(Scheme) ? std::string(header.substr(Scheme.size())) : std::string();
}

// The value of `name` in a target's query, percent escapes left as they are.
std::string QueryValue(std::string_view target, std::string_view name) {
    const auto query = target.find('?');
    if (query == std::string_view::npos)
        return {};
    for (std::string_view rest = target.substr(query + 1); !rest.empty();) {
        const auto end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return {};
}

void Configure(http::request_parser<http::string_body>& parser) {
    parser.header_limit(MaxHeaderBytes);
    parser.body_limit(Service::MaxLargeBodyBytes + MaxHeaderBytes);
}

HttpRequest Route(http::request<http::string_body> request) {
    HttpRequest routed;
    routed.keepAlive = request.keep_alive();
    const std::string target(request.target());
    const auto refuse = [&](Status status, std::string_view why) {
        routed.kind = HttpRequest::Kind::Refused;
        routed.refusal = Reply::Failure(status, why);
        return routed;
    };
    if (request.method() != http::verb::post)
        return refuse(Status::BadRequest, "only POST is understood");
    routed.body = std::move(request.body());
    if (target == "/" || target.starts_with("/?")) {
        routed.kind = HttpRequest::Kind::Translate;
        routed.token = QueryValue(target, "token");
        return routed;
    }
    if (!target.starts_with(CallPrefix))
        return refuse(Status::NotFound, "no such address");
    routed.operation = target.substr(CallPrefix.size());
    routed.kind = routed.operation == "events" ? HttpRequest::Kind::Listen : HttpRequest::Kind::Call;
    const auto authorization = request[http::field::authorization];
    routed.token = BearerToken(std::string_view(authorization.data(), authorization.size()));
    return routed;
}

bool HasNews(const Json& news) {
    return news["pushes"].Count() > 0 || news["chat"].Count() > 0;
}

// An answer made on a thread that answers calls, for the connections' thread to send.
struct Answered {
    Status status;
    std::string body;
};

Answered Text(const Reply& reply) {
    return {reply.status, reply.body.Dump()};
}

} // namespace

class Session;

// The news that players wait for, read from the store once for all of them as it comes: the latest of the rooms'
// events, and who was given the latest pushes. Only the connections' thread touches it.
//
// The rooms' events are committed in the order of their numbers, so everything after the last one read is still to
// come. A player's pushes are in order only among themselves, so those of another server may come in behind the
// latest: the last few hundred numbers are read again, and each push is told once, numbered in the order heard.
struct NewsDesk {
    struct RoomEvent {
        std::int64_t seq;
        std::string room;
        std::string event;
        std::string message;
    };
    struct Push {
        std::uint64_t heard; // in the order that this server heard of them
        std::string account;
    };

    static constexpr std::size_t MostKept = 4096;
    static constexpr std::int64_t ReadAtOnce = 1000;
    static constexpr std::int64_t PushesReadAgain = 256;

    std::int64_t LatestEvent() const { return events.empty() ? eventsFrom : events.back().seq; }
    std::uint64_t LatestPush() const { return pushes.empty() ? pushesFrom : pushes.back().heard; }
    std::int64_t PushesReadFrom() const {
        return std::max<std::int64_t>(0, pushSeqs.empty() ? pushSeqFrom : *pushSeqs.rbegin()) - PushesReadAgain;
    }

    void HeardPush(std::string account) { pushes.push_back({LatestPush() + 1, std::move(account)}); }

    void Keep(std::vector<Row> readEvents, const std::vector<Row>& readPushes) {
        for (Row& row : readEvents) {
            if (row.Integer(0) > LatestEvent())
                events.push_back(
                    {row.Integer(0), row.Text(1), row.Text(2), std::move(std::get<std::string>(row.values.at(3)))});
        }
        for (const Row& row : readPushes) {
            if (row.Integer(0) > pushSeqFrom && pushSeqs.insert(row.Integer(0)).second)
                HeardPush(row.Text(1));
        }
        for (; events.size() > MostKept; events.pop_front())
            eventsFrom = events.front().seq;
        for (; pushes.size() > MostKept; pushes.pop_front())
            pushesFrom = pushes.front().heard;
        while (pushSeqs.size() > MostKept) {
            pushSeqFrom = *pushSeqs.begin();
            pushSeqs.erase(pushSeqs.begin());
        }
    }

    // Every event with a number above this one is here.
    std::int64_t eventsFrom = 0;
    std::deque<RoomEvent> events;
    // Every push heard of after this one is here.
    std::uint64_t pushesFrom = 0;
    std::deque<Push> pushes;
    // The numbers of the pushes read from the store, above the first that it held.
    std::int64_t pushSeqFrom = 0;
    std::set<std::int64_t> pushSeqs;
    bool reading = false;
    bool readAgain = false;
};

struct HttpServer::State {
    State(Service& service, Options options)
        : service(service),
          options(std::move(options)),
          workers(static_cast<std::size_t>(std::max(1, this->options.threads))),
          acceptor(io),
          recheck(io),
          sweep(io),
          signals(io) {}
    ~State() {
        workers.stop();
        workers.join();
    }

    void Accept();
    void Recheck();
    void Sweep();
    // Reads what is new in the store, then tells every waiting player whose news it is.
    void ReadNews();
    // The news of a call answered here.
    void Heard(Reply::News news);
    void TellListeners();
    // Runs `call` on a thread that answers calls, after the calls before it with the same token: a player's calls
    // are answered in the order they came, as one game sends them. It is to post its end to the connections' thread,
    // and there call Done(token).
    void InTurn(const std::string& token, std::function<void()> call);
    void Done(const std::string& token);

    Service& service;
    Options options;
    net::io_context io;
    net::thread_pool workers;
    tcp::acceptor acceptor;
    net::steady_timer recheck;
    net::steady_timer sweep;
    net::signal_set signals;
    // Held here while they wait; a listener that went away is let go when its wait is over.
    std::list<std::shared_ptr<Session>> listeners;
    NewsDesk desk;
    // Whether the store's announcements could not be heard the last time.
    bool deaf = false;
    // The calls waiting for the one in hand of the same token, by token.
    std::unordered_map<std::string, std::deque<std::function<void()>>> turns;
    std::atomic<int> translations = 0;
};

// One connection, kept open between its requests.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(HttpServer::State& state, tcp::socket socket) : m_state(state), m_stream(std::move(socket)) {}

    void Read() {
        m_parser.emplace();
        Configure(*m_parser);
        m_stream.expires_after(ReadTimeout);
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    bool IsWaiting() const { return m_waiting; }

    // Tells a waiting player their news from what the desk holds, or looks in the store for what it cannot tell: the
    // pushes given to them, news older than the desk keeps, and everything once the wait is over.
    void Consider(std::map<std::pair<std::int64_t, std::string>, std::pair<std::string, std::int64_t>>& chatTexts) {
        if (!m_waiting || m_looking)
            return;
        const NewsDesk& desk = m_state.desk;
        // Once the store has been asked, what it did not tell of the older news is not for this player.
        const bool behind = !m_rooms.empty() && m_cursor < desk.eventsFrom && !m_askedBehind;
        if (Clock::now() >= m_deadline || behind || m_pushMark < desk.pushesFrom) {
            m_askedBehind |= behind;
            return Look();
        }
        for (auto push = desk.pushes.rbegin(); push != desk.pushes.rend() && push->heard > m_pushMark; ++push) {
            if (push->account == m_account)
                return Look();
        }
        m_pushMark = desk.LatestPush();
        if (m_rooms.empty())
            return;
        // The news of the rooms as the store would give it: the events after the cursor, at most as many as it
        // reads at once, of which those of the rooms listened to. Players at one place hear the same text.
        auto [found, made] = chatTexts.try_emplace({m_cursor, m_roomsKey});
        if (made) {
            Json chat = Json::Array();
            std::int64_t cursor = m_cursor;
            const auto first = std::ranges::upper_bound(desk.events, std::max(m_cursor, desk.eventsFrom), {},
                                                        &NewsDesk::RoomEvent::seq);
            int read = 0;
            for (auto event = first; event != desk.events.end() && read < EventsAtOnce; ++event, ++read) {
                cursor = event->seq;
                if (std::ranges::find(m_rooms, event->room) != m_rooms.end())
                    chat.Add(Json::Object({{"event", event->event}, {"message", event->message}}));
            }
            found->second = {chat.Count() > 0 ? chat.Dump() : std::string(), cursor};
        }
        const auto& [chatText, cursor] = found->second;
        m_cursor = cursor;
        if (chatText.empty())
            return;
        m_waiting = false;
        Answer(Status::Ok,
               fmt::format(R"({{"pushes":[],"last_push":{},"chat":{},"cursor":{}}})", m_lastPush, chatText, cursor));
    }

private:
    using Clock = std::chrono::steady_clock;
    // As many of the rooms' events as one call for news reads.
    static constexpr int EventsAtOnce = 200;

    void OnRead(beast::error_code error) {
        if (error == http::error::end_of_stream)
            return Close();
        if (error) {
            if (error == http::error::body_limit)
                Answer(Reply::Failure(Status::TooLarge, "the request is too large"), false);
            return;
        }
        Handle(m_parser->release());
    }

    void Handle(http::request<http::string_body> request) {
        HttpRequest routed = Route(std::move(request));
        m_keepAlive = routed.keepAlive;
        switch (routed.kind) {
        case HttpRequest::Kind::Refused: return Answer(routed.refusal);
        case HttpRequest::Kind::Translate: return Translate(routed.token, routed.body);
        case HttpRequest::Kind::Listen: m_token = std::move(routed.token); return Listen(std::move(routed.body));
        case HttpRequest::Kind::Call: break;
        }
        m_token = std::move(routed.token);
        std::string operation = std::move(routed.operation);
        m_state.InTurn(m_token, [self = shared_from_this(), operation = std::move(operation), token = m_token,
                                 body = std::move(routed.body)] {
            const Reply reply = self->m_state.service.Call(operation, token, std::string_view(body));
            net::post(self->m_state.io, [self, token, answered = Text(reply), news = reply.news]() mutable {
                self->m_state.Done(token);
                self->Answer(answered.status, std::move(answered.body));
                if (news.Any())
                    self->m_state.Heard(std::move(news));
            });
        });
    }

    void Listen(std::string body) {
        const Json request = Json::TryParse(body).value_or(Json());
        const int wait = std::clamp(request["wait"].AsInt(0), 0, MaxWaitSeconds);
        m_request = request.IsObject() ? request : Json::Object();
        m_rooms.clear();
        m_roomsKey.clear();
        for (const Json& room : m_request["rooms"].Items()) {
            m_rooms.push_back(room.AsString());
            m_roomsKey += m_rooms.back() + '\n';
        }
        m_deadline = Clock::now() + std::chrono::seconds(wait);
        m_waiting = true;
        m_askedBehind = false;
        m_stream.expires_never();
        m_state.listeners.push_back(shared_from_this());
        Look(std::move(body));
    }

    // Asks the store for the player's news, as the game would without waiting, and answers when there is some, the
    // call fails or the wait is over; else the player waits on from where the store left them.
    void Look(std::string body = {}) {
        m_looking = true;
        if (body.empty()) {
            Json request = m_request;
            body = request.Set("chat", m_cursor).Set("pushes", m_lastPush).Dump();
        }
        const std::uint64_t pushMark = m_state.desk.LatestPush();
        m_state.InTurn(m_token, [self = shared_from_this(), token = m_token, body = std::move(body), pushMark] {
            const Reply reply = self->m_state.service.Call("events", token, std::string_view(body));
            const bool done = !reply.Succeeded() || HasNews(reply.body);
            net::post(self->m_state.io, [self, token, answered = Text(reply), account = reply.account, done,
                                         cursor = reply.body["cursor"].AsLong(0),
                                         lastPush = reply.body["last_push"].AsLong(0), pushMark]() mutable {
                self->m_state.Done(token);
                self->m_looking = false;
                if (done || Clock::now() >= self->m_deadline) {
                    self->m_waiting = false;
                    return self->Answer(answered.status, std::move(answered.body));
                }
                self->m_account = account;
                self->m_cursor = cursor;
                self->m_lastPush = lastPush;
                self->m_pushMark = pushMark;
                // What came while it looked is told at once.
                std::map<std::pair<std::int64_t, std::string>, std::pair<std::string, std::int64_t>> chatTexts;
                self->Consider(chatTexts);
            });
        });
    }

    void Translate(std::string_view given, const std::string& body) {
        const std::string& key = m_state.options.translationKey;
        if (!key.empty() && given != key)
            return Answer(Reply::Failure(Status::Forbidden, "wrong key"));
        const Json request = Json::TryParse(body).value_or(Json());
        const std::string text = request.GetString("text");
        const std::string language = request.GetString("target");
        if (text.empty() || text.size() > 4096 || language.empty() || language.size() > 16)
            return Answer(Reply::Failure(Status::BadRequest, "a translation needs \"text\" and \"target\""));
        const std::shared_ptr<Translator> translator = m_state.service.GetSettings().translator;
        if (!translator)
            return Answer(Reply::Failure(Status::Unavailable, "this line cannot be translated"));
        if (++m_state.translations > MaxTranslations) {
            --m_state.translations;
            return Answer(Reply::Failure(Status::TooMany, "too many translations at once"));
        }
        std::thread([self = shared_from_this(), translator, text, language] {
            const std::optional<std::string> translated = translator->Translate(text, language);
            --self->m_state.translations;
            net::post(self->m_state.io, [self, translated] {
                if (translated)
                    self->Answer({Status::Ok, Json::Object({{"translated", *translated}})});
                else
                    self->Answer(Reply::Failure(Status::Unavailable, "this line cannot be translated"));
            });
        }).detach();
    }

    void Answer(const Reply& reply, bool keepAlive = true) { Answer(reply.status, reply.body.Dump(), keepAlive); }

    void Answer(Status status, std::string body, bool keepAlive = true) {
        m_response = {};
        m_response.version(11);
        m_response.result(static_cast<unsigned>(status));
        m_response.set(http::field::content_type, "application/json");
        m_response.keep_alive(keepAlive && m_keepAlive);
        m_response.body() = std::move(body);
        m_response.prepare_payload();
        m_stream.expires_after(ReadTimeout);
        http::async_write(m_stream, m_response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error || !self->m_response.keep_alive())
                return self->Close();
            self->Read();
        });
    }

    void Close() {
        beast::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    HttpServer::State& m_state;
    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    http::response<http::string_body> m_response;
    bool m_keepAlive = true;
    std::string m_token;

    // While the player waits for news: what they asked, and where they are in it.
    bool m_waiting = false;
    bool m_looking = false;
    Json m_request;
    std::vector<std::string> m_rooms;
    std::string m_roomsKey;
    std::string m_account;
    std::int64_t m_cursor = 0;
    std::int64_t m_lastPush = 0;
    // The pushes heard of up to this one have been looked for.
    std::uint64_t m_pushMark = 0;
    bool m_askedBehind = false;
    Clock::time_point m_deadline;
};

void HttpServer::State::Accept() {
    acceptor.async_accept(io, [this](beast::error_code error, tcp::socket socket) {
        if (error == net::error::operation_aborted)
            return;
        if (!error)
            std::make_shared<Session>(*this, std::move(socket))->Read();
        Accept();
    });
}

// News written by another process that shares the store is read at once when the store hears of it, or else every
// second while players wait.
void HttpServer::State::Recheck() {
    Store& store = service.GetStore();
    recheck.expires_after(store.HearsAnnouncements() ? std::chrono::milliseconds(50) : std::chrono::seconds(1));
    recheck.async_wait([this, &store](beast::error_code error) {
        if (error)
            return;
        bool heard = !listeners.empty();
        try {
            heard = store.HearsAnnouncements() ? store.AwaitAnnouncement(0) : heard;
            deaf = false;
        } catch (const std::exception& failure) {
            // The store is out of reach for now: what came meanwhile is found by the players' own looks at the end
            // of their waits.
            if (!std::exchange(deaf, true))
                engine::Log::Warning("[cloud] the other servers cannot be heard just now: {}", failure.what());
            heard = false;
        }
        if (heard)
            ReadNews();
        Recheck();
    });
}

// Answers the players whose wait is over.
void HttpServer::State::Sweep() {
    sweep.expires_after(std::chrono::milliseconds(250));
    sweep.async_wait([this](beast::error_code error) {
        if (error)
            return;
        TellListeners();
        Sweep();
    });
}

void HttpServer::State::ReadNews() {
    if (desk.reading) {
        desk.readAgain = true;
        return;
    }
    desk.reading = true;
    net::post(workers, [this, afterEvent = desk.LatestEvent(), afterPush = desk.PushesReadFrom()] {
        std::vector<Row> events, pushes;
        try {
            Store& store = service.GetStore();
            events = store.Run("SELECT seq, room, event, message FROM chat_events WHERE seq > ? ORDER BY seq LIMIT ?",
                               {afterEvent, NewsDesk::ReadAtOnce});
            pushes = store.Run("SELECT seq, account FROM pushes WHERE seq > ? ORDER BY seq LIMIT ?",
                               {afterPush, NewsDesk::PushesReadAgain + NewsDesk::ReadAtOnce});
        } catch (const std::exception& error) {
            engine::Log::Error("[cloud] the news could not be read: {}", error.what());
        }
        net::post(io, [this, events = std::move(events), pushes = std::move(pushes)]() mutable {
            const bool more = std::cmp_equal(events.size(), NewsDesk::ReadAtOnce) ||
                              std::cmp_equal(pushes.size(), NewsDesk::PushesReadAgain + NewsDesk::ReadAtOnce);
            desk.Keep(std::move(events), pushes);
            desk.reading = false;
            TellListeners();
            if (std::exchange(desk.readAgain, false) || more)
                ReadNews();
        });
    });
}

void HttpServer::State::InTurn(const std::string& token, std::function<void()> call) {
    if (token.empty())
        return net::post(workers, std::move(call));
    const auto [waiting, first] = turns.try_emplace(token);
    if (first)
        net::post(workers, std::move(call));
    else
        waiting->second.push_back(std::move(call));
}

void HttpServer::State::Done(const std::string& token) {
    const auto waiting = turns.find(token);
    if (waiting == turns.end())
        return;
    if (waiting->second.empty()) {
        turns.erase(waiting);
        return;
    }
    net::post(workers, std::move(waiting->second.front()));
    waiting->second.pop_front();
}

void HttpServer::State::Heard(Reply::News news) {
    for (std::string& account : news.pushed)
        desk.HeardPush(std::move(account));
    if (news.rooms)
        return ReadNews();
    TellListeners();
}

void HttpServer::State::TellListeners() {
    std::map<std::pair<std::int64_t, std::string>, std::pair<std::string, std::int64_t>> chatTexts;
    // An answer may start another wait, so the list is walked as a copy.
    const auto waiting = listeners;
    for (const std::shared_ptr<Session>& session : waiting)
        session->Consider(chatTexts);
    listeners.remove_if([](const std::shared_ptr<Session>& session) { return !session->IsWaiting(); });
}

std::vector<HttpRequest> ReadHttpRequests(std::string_view bytes, std::size_t most) {
    std::vector<HttpRequest> requests;
    beast::flat_buffer buffer;
    net::buffer_copy(buffer.prepare(bytes.size()), net::buffer(bytes.data(), bytes.size()));
    buffer.commit(bytes.size());
    while (requests.size() < most) {
        http::request_parser<http::string_body> parser;
        Configure(parser);
        beast::error_code error;
        while (!parser.is_done() && !error && buffer.size() > 0)
            buffer.consume(parser.put(buffer.data(), error));
        if (!parser.is_done() && !error) {
            if (!parser.got_some())
                break;
            // The bytes end here, which is where a closed connection's last request ends.
            parser.put_eof(error);
        }
        if (error == http::error::body_limit) {
            requests.push_back({.kind = HttpRequest::Kind::Refused,
                                .refusal = Reply::Failure(Status::TooLarge, "the request is too large")});
            break;
        }
        if (error || !parser.is_done())
            break;
        requests.push_back(Route(parser.release()));
        if (!requests.back().keepAlive)
            break;
    }
    return requests;
}

HttpServer::HttpServer(Service& service, Options options)
    : m_state(std::make_unique<State>(service, std::move(options))) {
    const tcp::endpoint endpoint(net::ip::make_address(m_state->options.address), m_state->options.port);
    m_state->acceptor.open(endpoint.protocol());
    m_state->acceptor.set_option(net::socket_base::reuse_address(true));
    m_state->acceptor.bind(endpoint);
    m_state->acceptor.listen(net::socket_base::max_listen_connections);
    Store& store = service.GetStore();
    m_state->desk.eventsFrom = store.FindInteger("SELECT max(seq) FROM chat_events").value_or(0);
    m_state->desk.pushSeqFrom = store.FindInteger("SELECT max(seq) FROM pushes").value_or(0);
    m_state->Accept();
    m_state->Recheck();
    m_state->Sweep();
}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return m_state->acceptor.local_endpoint().port();
}

void HttpServer::Run() {
    if (m_state->options.stopOnSignals) {
        m_state->signals.add(SIGINT);
        m_state->signals.add(SIGTERM);
        m_state->signals.async_wait([this](beast::error_code, int) { Stop(); });
    }
    m_state->io.run();
}

void HttpServer::Stop() {
    m_state->io.stop();
}

} // namespace cloud
