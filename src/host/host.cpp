/*
 * Assembles the host's services around one bridge and ties them to the game's frames. Calls from
 * the game enter through the bridge, and the services' answers are queued there until the next
 * frame start; the frame end is passed on to storage. The remaining methods hand a request to the
 * service that does the work.
 */
#include "host/host.h"

#include "engine/interop/host_messages.h"
#include "engine/scene/world.h"
#include "host/services/account_service.h"
#include "host/services/advert_service.h"
#include "host/services/cloud_service.h"
#include "host/services/config_service.h"
#include "host/services/device_methods.h"
#include "host/services/messaging_service.h"
#include "host/services/progress_veil.h"
#include "host/services/review_prompt.h"
#include "host/services/social_service.h"
#include "host/services/storage_service.h"
#include "host/services/store_service.h"

#include <cstdlib>

namespace host {
namespace {

Host* current = nullptr;

Options WithDefaults(Options options) {
    options.dataFolder = std::filesystem::absolute(options.dataFolder);
    // Falls back on the data folder, which the line above has already made absolute.
    options.cloudFolder =
        options.cloudFolder.empty() ? options.dataFolder : std::filesystem::absolute(options.cloudFolder);
    if (options.playerName.empty()) {
        const char* login = std::getenv("USER");
        options.playerName = login && *login ? login : "Gardener";
    }
    return options;
}

} // namespace

// Declaration order matters: later members are built from earlier ones, and destruction runs in
// reverse, so the bridge, storage and link outlive the services that refer to them.
struct Host::Services {
    Options options;
    Bridge bridge{};
    StorageService storage{bridge, *options.desktop, options.dataFolder};
    ConfigService config{bridge, storage.Device()};
    CloudLink link{storage.Device(), options.cloudServer.empty()
                                         ? CloudLink::InProcess(options.cloudFolder / "cloud.db")
                                         : CloudLink::Server(options.cloudServer)};
    AccountService accounts{bridge, link, storage.Device(), options.playerName};
    CloudService cloud{bridge, link, options.dataFolder / "downloads"};
    SocialService social{bridge, *options.desktop, link, storage};
    StoreService store{bridge, storage.Orders()};
    AdvertService adverts{bridge};
    MessagingService messaging{bridge, storage.Device()};
};

Host::Host(Options options) {
    // Checked before any service is built, so a second host never opens the first one's files.
    if (current)
        throw std::logic_error("A host is already running");
    m_services = std::make_unique<Services>(WithDefaults(std::move(options)));
    DefineDeviceMethods(m_services->bridge, *m_services->options.desktop);
    DefineLoggedMethods(m_services->bridge);
    DefineReviewPrompt(m_services->bridge);
    DefineProgressVeil(m_services->bridge);
    m_services->storage.SetFramesWaitForTheDisk(m_services->options.framesWaitForTheDisk);

    // The services go first, so that what they queue here is delivered in the same frame.
    engine::World::On(engine::Phase::FrameStart).Subscribe(this, [this] {
        m_services->social.Tick();
        m_services->messaging.Poll();
        m_services->bridge.DeliverMessages();
    });
    engine::World::On(engine::Phase::FrameEnd).Subscribe(this, [this] { m_services->storage.EndFrame(); });
    // Set last: if anything above throws, no pointer to a half-built host remains and another can
    // be tried.
    current = this;
}

Host::~Host() {
    // Delivered directly, as no later frame start would empty the queue. The services still exist
    // at this point, since members are destroyed after this body; Current() is already null by
    // then.
    engine::HostMessages::Deliver(Bridge::ListenerName, "onAndroidDestroyed", {});
    current = nullptr;
}

Host* Host::Current() {
    return current;
}

void Host::Flush() {
    m_services->storage.Commit();
}

void Host::SettleCloud() {
    m_services->link.Settle();
}

void Host::FinishWriting() {
    m_services->storage.FinishWriting();
}

void Host::SetFramesWaitForTheDisk(bool wait) {
    m_services->storage.SetFramesWaitForTheDisk(wait);
}

// Kind and content travel as one text: "gift" and "{}" become "gift|{}". It is queued like any
// other message.
void Host::Push(const std::string& kind, const std::string& json) {
    m_services->bridge.Send("onGrpcInAppMessage", kind + "|" + json);
}

void Host::SetRemoteConfig(const std::string& key, std::string value) {
    m_services->config.SetRemoteValue(key, std::move(value));
}

Bridge& Host::GetBridge() {
    return m_services->bridge;
}

StoreService& Host::Store() {
    return m_services->store;
}

} // namespace host
