/*
 * Puts a gate in front of the backend adapters. A persistency or live event call first runs
 * IsReady, which wants an adapter and an authenticated player, and goes on to the adapter with its
 * arguments unchanged only if both are there. The login state is asked through GameBackend, so
 * these modules depend on the authentication module held by the registered service. Authenticate
 * itself needs only its own adapter.
 */
#include "services/backend/backend_modules.h"

#include "services/backend/game_backend.h"
#include "services/module/context.h"
#include "services/module/event_dispatcher.h"

namespace Harrowick::Module::Services::GameBackend {
namespace {

// Returns true without calling anything, or false after one call of `error`, so a caller has
// nothing left to report. The adapter is tested first: a module that is not awake names itself in
// the message even when the player is not logged in either.
bool CheckReady(bool hasAdapter, const char* noAdapterMessage, OnError error) {
    if (!hasAdapter) {
        Notify(error, GameBackendServiceException(noAdapterMessage));
        return false;
    }
    const auto authentication = GameBackend::AuthenticationModule();
    // No authentication module counts as not logged in; the lookup gives null while there is no
    // service or the service has no such module.
    if (!authentication || !authentication->IsAuthenticated()) {
        Notify(error, GameBackendServiceException("You must authenticate to the backend service first"));
        return false;
    }
    return true;
}

} // namespace

std::string ConfiguredAdapterType() {
    return Context::GetInstance()->GetData<std::string>(kBackendContext, "gameBackendAdapter", {});
}

void AuthenticationGBSModule::Authenticate(OnSuccess<> success, OnError error) {
    // This way out calls only the callback; kAuthError is dispatched for failures that the adapter
    // reports.
    if (!m_adapter) {
        Notify(error, GameBackendServiceException("Authentication adapter is not set. Try again later."));
        return;
    }
    // Both lambdas copy the callback, since an adapter may answer after this method has returned
    // and its parameters are gone.
    const auto succeeded = [success] {
        Notify(success);
        EventDispatcher::DispatchEvent(kAuthSuccess);
    };
    const auto failed = [error](const GameBackendServiceException& reason) {
        Notify(error, reason);
        EventDispatcher::DispatchEvent(kAuthError);
    };
    m_adapter->Authenticate(succeeded, failed);
}

bool PersistencyGBSModule::IsReady(OnError error) const {
    return CheckReady(m_adapter != nullptr, "Persistency module adapter is not set.", error);
}

void PersistencyGBSModule::GetData(Text key, OnSuccess<Text, OptionalText> success, OnError error) {
    if (IsReady(error)) {
        // The same `error` serves the gate and the adapter, so the caller hears of either kind of
        // failure in one place.
        m_adapter->GetData(key, success, error);
    }
}

void PersistencyGBSModule::SetData(Text key, Text value, OnSuccess<> success, OnError error) {
    if (IsReady(error)) {
        m_adapter->SetData(key, value, success, error);
    }
}

void PersistencyGBSModule::SetDataPartially(Text key, Text value, OnSuccess<> success, OnError error) {
    if (IsReady(error)) {
        // Whether `value` is merged into the stored one or replaces it is left to the adapter.
        m_adapter->SetDataPartially(key, value, success, error);
    }
}

void PersistencyGBSModule::ClearData(Text key, OnSuccess<> success, OnError error) {
    if (IsReady(error)) {
        m_adapter->ClearData(key, success, error);
    }
}

// The forms with a space also hand the space to `success`, so that an answer can be matched to its
// request.
void PersistencyGBSModule::GetData(Text space, Text key, OnSuccess<Text, Text, OptionalText> success, OnError error) {
    if (IsReady(error)) {
        m_adapter->GetData(space, key, success, error);
    }
}

void PersistencyGBSModule::SetData(Text space, Text key, Text value, OnSuccess<> success, OnError error) {
    if (IsReady(error)) {
        m_adapter->SetData(space, key, value, success, error);
    }
}

void PersistencyGBSModule::SetDataPartially(Text space, Text key, Text value, OnSuccess<> success, OnError error) {
    if (IsReady(error)) {
        m_adapter->SetDataPartially(space, key, value, success, error);
    }
}

void PersistencyGBSModule::ClearData(Text space, Text key, OnSuccess<> success, OnError error) {
    if (IsReady(error)) {
        m_adapter->ClearData(space, key, success, error);
    }
}

void PersistencyGBSModule::SyncDataWithFacebookAuth(Text accessToken, OnSuccess<const TextMap&> success,
                                                    OnError error) {
    // Behind the same gate: the player must already be authenticated with the backend before the
    // token is passed on.
    if (IsReady(error)) {
        m_adapter->SyncDataWithFacebookAuth(accessToken, success, error);
    }
}

bool LiveEventGBSModule::IsReady(OnError error) const {
    return CheckReady(m_adapter != nullptr, "LiveEvent module adapter is not set.", error);
}

void LiveEventGBSModule::GetLiveEvent(Text id, OnSuccess<const LiveEventRO&> success, OnError error) {
    if (IsReady(error)) {
        m_adapter->GetLiveEvent(id, success, error);
    }
}

void LiveEventGBSModule::GetActiveLiveEvent(OnSuccess<const LiveEventRO&> success, OnError error) {
    if (IsReady(error)) {
        m_adapter->GetActiveLiveEvent(success, error);
    }
}

void LiveEventGBSModule::IsLiveEventActive(Text id, OnSuccess<bool> success, OnError error) {
    if (IsReady(error)) {
        // The answer comes as the bool of `success`, because the adapter need not have it by the
        // time this returns.
        m_adapter->IsLiveEventActive(id, success, error);
    }
}

} // namespace Harrowick::Module::Services::GameBackend
