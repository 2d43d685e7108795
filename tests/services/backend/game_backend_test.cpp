/*
 * Follows the persistency module from a bare object to a booted service, and checks that calls
 * made too early end in the error callback. Events, errors and values all go to one list, so the
 * single comparison at the end also proves their order. No frame is run, so each callback must
 * have come before its result is compared.
 */
#include "services/backend/game_backend.h"

#include "services/module/context.h"
#include "services/module/event_dispatcher.h"
#include "services/module/service_locator.h"

#include <gmock/gmock.h>

namespace backend = Harrowick::Module::Services::GameBackend;
using backend::GameBackend, backend::ModuleType, backend::PersistencyGBSModule;

namespace {

// Filled by all three listeners and never cleared; another test in this process that uses it has
// to empty it first.
std::vector<std::string> s_heard;

void HearEvent(const std::string& type, const EventDispatcher::Payload&) {
    s_heard.push_back(type);
}

void HearError(const backend::GameBackendServiceException& error) {
    s_heard.emplace_back(error.what());
}

void HearValue(const std::string& key, const std::optional<std::string>& value) {
    s_heard.push_back(key + "=" + value.value_or("none"));
}

} // namespace

TEST(GameBackend, RefusesCallsUntilItsServiceIsRegisteredAndAuthenticated) {
    // A module built by hand, outside the service. Before Awake() it has no adapter; afterwards it
    // has one but is still refused, because nobody has authenticated.
    PersistencyGBSModule early;
    early.GetData("k", HearValue, HearError);
    early.Awake();
    early.GetData("k", HearValue, HearError);
    EXPECT_FALSE(GameBackend::PersistencyModule() || GameBackend::PersistencyModuleEnabled());

    Context::GetInstance()->CreateContext("ctx/gamebackend");
    // The context has to exist before data is put in it, and the list has to be there before the
    // service boots.
    Context::GetInstance()->PutData("ctx/gamebackend", "enabledModules",
                                    std::vector{ModuleType::Of<PersistencyGBSModule>()}, false);
    // Added before the boot, since the success event is dispatched without waiting for a frame and
    // a later listener would miss it.
    EventDispatcher::AddEventListener("qzevent-gbs-auth-success", &HearEvent, false);
    ServiceLocator().BootService(typeid(backend::IGameBackendService), MakeShared<backend::GameBackendService>());

    const auto data = GameBackend::PersistencyModule();
    data->SetNamespace("garden");
    // Writing puts the namespace before the key, so "k" is stored as "garden_k". Reading takes the
    // key as given: "k" finds nothing and "garden_k" finds "v".
    data->SetData("", "k", "v", {}, HearError);
    data->GetData("k", HearValue, HearError);
    data->GetData("garden_k", HearValue, HearError);
    EXPECT_THAT(s_heard, testing::ElementsAre("Persistency module adapter is not set.",
                                              "You must authenticate to the backend service first",
                                              "qzevent-gbs-auth-success", "k=none", "garden_k=v"));
}
