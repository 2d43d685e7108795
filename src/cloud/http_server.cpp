#include "cloud/http_server.h"

#include "cloud/service.h"
#include "cloud/translator.h"
#include "engine/log.h"
#include "engine/values/json.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <list>
#include <thread>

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

bool HasNews(const Reply& reply) {
    return reply.body["pushes"].Count() > 0 || reply.body["chat"].Count() > 0;
}

} // namespace

class Session;

struct HttpServer::State {
    State(Service& service, Options options)
        : service(service), options(std::move(options)), acceptor(io), recheck(io), signals(io) {}

    void Accept();
    void Recheck();
    // Lets every player who waits for news look again.
    void WakeListeners();

    Service& service;
    Options options;
    net::io_context io;
    tcp::acceptor acceptor;
    net::steady_timer recheck;
    net::signal_set signals;
    // Held here while they wait; a listener that went away is let go when its wait is over.
    std::list<std::shared_ptr<Session>> listeners;
    std::atomic<int> translations = 0;
};

// One connection, kept open between its requests.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(HttpServer::State& state, tcp::socket socket) : m_state(state), m_stream(std::move(socket)) {}

    void Read() {
        m_parser.emplace();
        m_parser->header_limit(MaxHeaderBytes);
        m_parser->body_limit(Service::MaxLargeBodyBytes + MaxHeaderBytes);
        m_stream.expires_after(ReadTimeout);
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    // Looks for a waiting player's news, and answers when there is some or the wait is over.
    bool IsWaiting() const { return m_waiting; }

    void LookForNews() {
        if (!m_waiting)
            return;
        const Reply reply = m_state.service.Call("events", m_token, std::string_view(m_body));
        if (HasNews(reply) || !reply.Succeeded() || std::chrono::steady_clock::now() >= m_deadline) {
            m_waiting = false;
            Answer(reply);
        }
    }

private:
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
        m_keepAlive = request.keep_alive();
        const std::string target(request.target());
        if (request.method() != http::verb::post)
            return Answer(Reply::Failure(Status::BadRequest, "only POST is understood"));
        if (target == "/" || target.starts_with("/?"))
            return Translate(target, request.body());
        if (!target.starts_with(CallPrefix))
            return Answer(Reply::Failure(Status::NotFound, "no such address"));

        const std::string operation(target.substr(CallPrefix.size()));
        const auto authorization = request[http::field::authorization];
        m_token = BearerToken(std::string_view(authorization.data(), authorization.size()));
        if (operation == "events")
            return Listen(std::move(request.body()));
        const Reply reply = m_state.service.Call(operation, m_token, std::string_view(request.body()));
        Answer(reply);
        if (reply.Succeeded())
            m_state.WakeListeners();
    }

    void Listen(std::string body) {
        const int wait = std::clamp(Json::TryParse(body).value_or(Json())["wait"].AsInt(0), 0, MaxWaitSeconds);
        m_body = std::move(body);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(wait);
        m_waiting = true;
        m_stream.expires_never();
        LookForNews();
        if (m_waiting)
            m_state.listeners.push_back(shared_from_this());
    }

    void Translate(std::string_view target, const std::string& body) {
        const std::string& key = m_state.options.translationKey;
        if (!key.empty() && QueryValue(target, "token") != key)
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

    void Answer(const Reply& reply, bool keepAlive = true) {
        m_response = {};
        m_response.version(11);
        m_response.result(static_cast<unsigned>(reply.status));
        m_response.set(http::field::content_type, "application/json");
        m_response.keep_alive(keepAlive && m_keepAlive);
        m_response.body() = reply.body.Dump();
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

    bool m_waiting = false;
    std::string m_token;
    std::string m_body;
    std::chrono::steady_clock::time_point m_deadline;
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

// News written by another process that shares the store is found by looking again now and then, or at once when the
// store hears of it.
void HttpServer::State::Recheck() {
    Store& store = service.GetStore();
    recheck.expires_after(store.HearsAnnouncements() ? std::chrono::milliseconds(50) : std::chrono::seconds(1));
    recheck.async_wait([this, &store](beast::error_code error) {
        if (error)
            return;
        const bool heard = store.AwaitAnnouncement(0);
        if (heard || (!store.HearsAnnouncements() && !listeners.empty()))
            WakeListeners();
        Recheck();
    });
}

void HttpServer::State::WakeListeners() {
    // An answer may start another wait, so the list is walked as a copy.
    const auto waiting = listeners;
    for (const std::shared_ptr<Session>& session : waiting)
        session->LookForNews();
    listeners.remove_if([](const std::shared_ptr<Session>& session) { return !session->IsWaiting(); });
}

HttpServer::HttpServer(Service& service, Options options)
    : m_state(std::make_unique<State>(service, std::move(options))) {
    const tcp::endpoint endpoint(net::ip::make_address(m_state->options.address), m_state->options.port);
    m_state->acceptor.open(endpoint.protocol());
    m_state->acceptor.set_option(net::socket_base::reuse_address(true));
    m_state->acceptor.bind(endpoint);
    m_state->acceptor.listen(net::socket_base::max_listen_connections);
    m_state->Accept();
    m_state->Recheck();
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
