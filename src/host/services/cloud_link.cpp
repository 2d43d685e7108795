#include "host/services/cloud_link.h"

#include "engine/log.h"

#include <optional>

using engine::Json;

namespace host {
namespace {

class InProcessBackend final : public CloudLink::Backend {
public:
    explicit InProcessBackend(std::filesystem::path file) : m_file(std::move(file)) {}

    void Send(std::string_view operation, const std::string& token, const std::string& body,
              CloudLink::Answer answer) override {
        cloud::Service* service = Service();
        answer(service ? service->Call(operation, token, std::string_view(body))
                       : cloud::Reply::Failure(cloud::Status::Unavailable, "the cloud cannot be opened"));
    }

private:
    cloud::Service* Service() {
        if (!m_service) {
            try {
                m_service.emplace(cloud::OpenSqliteStore(m_file));
            } catch (const std::exception& error) {
                engine::Log::Warning("[host] The cloud at {} cannot be opened: {}", m_file.string(), error.what());
                return nullptr;
            }
        }
        return &*m_service;
    }

    std::filesystem::path m_file;
    std::optional<cloud::Service> m_service;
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

CloudLink::CloudLink(KeyValueStore::Section& device, std::unique_ptr<Backend> backend)
    : m_device(device), m_backend(std::move(backend)) {}

std::unique_ptr<CloudLink::Backend> CloudLink::InProcess(std::filesystem::path file) {
    return std::make_unique<InProcessBackend>(std::move(file));
}

void CloudLink::Call(std::string_view operation, const Json& body, Answer answer) {
    if (HasSession())
        return m_backend->Send(operation, m_token, body.Dump(), std::move(answer));

    const std::string account = m_device.Get<std::string>(AccountKey);
    if (account.empty())
        return answer(cloud::Reply::Failure(cloud::Status::Unauthorized, "not signed in"));
    const Json credentials = Json::Object({{"account", account}, {"secret", m_device.Get<std::string>(SecretKey)}});
    SignIn("sign_in", credentials,
           [this, operation = std::string(operation), body = body.Dump(), answer](const cloud::Reply& reply) {
               if (!reply.Succeeded())
                   return answer(reply);
               m_backend->Send(operation, m_token, body, answer);
           });
}

void CloudLink::SignIn(std::string_view operation, const Json& body, Answer answer) {
    m_backend->Send(operation, {}, body.Dump(), [this, answer](const cloud::Reply& reply) {
        if (reply.Succeeded())
            Keep(reply);
        answer(reply);
    });
}

void CloudLink::Keep(const cloud::Reply& reply) {
    m_token = reply.body.GetString("token");
    m_device.Set(AccountKey, reply.body.GetString("account"));
    m_device.Set(SecretKey, reply.body.GetString("secret"));
}

void CloudLink::SignOut() {
    m_token.clear();
    m_device.Remove(AccountKey);
    m_device.Remove(SecretKey);
}

} // namespace host
