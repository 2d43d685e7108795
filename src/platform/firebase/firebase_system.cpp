/*
 * Passes sign-ins, unlinks, document writes and cloud function calls to the platform bridge, and
 * brings the answers back to whoever asked. An account request fills the single
 * `_accountOperation`, which a connect or unlink answer completes. A write or a function call
 * leaves a `Waiter` under the name of its collection or function, and `Answer` takes it out and
 * calls it. `AddFirebaseListener` must run before the first request, or the bridge's events reach
 * nothing here. A successful connect also sets the flags that `CanUploadCloudData` tests.
 */
#include "platform/firebase/firebase_system.h"

#include "engine/values/strings.h"
#include "platform/bridge/platform_sdk_listener.h"

const StoredText FirebaseSystem::LocalDataIdKey{"LOCAL_DATA_FIREBASE_ID", BackedUp{31}};

using engine::DateTimeOffset;
using engine::Json;

namespace Qelm::Firebase {
namespace {

using Text = const std::string&;
using Waiter = FirebaseSystem::Waiter;

constexpr double OperationTimeoutSeconds = 30;
// The request and its answer carry the id under this same name, so `ExecuteCloudFunctionAsync` and
// `OnCloudFunctionAnswer` must go on sharing it.
constexpr const char* UniqueIdName = "func_unique_id";

PlatformSdkBase& Bridge() {
    return PlatformSdk::Instance();
}

// The texts before and after the first bar.
std::optional<std::pair<std::string, std::string>> SplitAtBar(Text text) {
    // "a|b|c" gives "a" and "b|c", and "a|" gives "a" and an empty text. Only a text with no bar
    // gives nothing.
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos)
        return std::nullopt;
    return std::pair(text.substr(0, bar), text.substr(bar + 1));
}

// Whether a read answer begins with "key|". A bar further on is part of the JSON.
bool HasKeyPrefix(Text data) {
    // A character that is not found becomes -1, which the comparisons below rely on.
    const auto positionOf = [&](char character) { return static_cast<std::ptrdiff_t>(data.find(character)); };
    const std::ptrdiff_t brace = positionOf('{');
    const std::ptrdiff_t bracket = positionOf('[');
    // The JSON starts at the earlier of the two characters, or at the one that is there: with one
    // of them at -1, the larger position is the real one. For main|{"a":1} the bar is at 4 and the
    // brace at 5, so there is a key. For {"a":"x|y"} the brace is at 0 and the bar at 7, so there
    // is none. With neither character the start is -1, and no bar can come before it.
    const std::ptrdiff_t jsonStart = brace < 0 || bracket < 0 ? std::max(brace, bracket) : std::min(brace, bracket);
    return positionOf('|') >= 0 && positionOf('|') < jsonStart;
}

// Removes the waiters for `key`, or all of them, and gives them the answer. False when one of them threw.
bool Answer(std::vector<Waiter>* waiters, const std::optional<std::string>& key, bool success, Text answer) {
    if (!waiters)
        return true;
    std::vector<Waiter> answered;
    // The waiters are sorted out before any callback runs, and those with another key go back in
    // their old order. A callback may therefore add a waiter for the same name or call `Forget`
    // without disturbing the loop below, which works on its own list.
    for (Waiter& waiter : std::exchange(*waiters, {}))
        (!key || waiter.key == *key ? answered : *waiters).push_back(std::move(waiter));

    bool allSound = true;
    for (const Waiter& waiter : answered | std::views::reverse) {
        // Each callback is contained by itself, so one that throws does not keep the others from
        // their answer. A waiter without a callback for this outcome is dropped silently.
        if (const TextCallback& callback = success ? waiter.onSuccess : waiter.onFailure)
            allSound &= engine::RunContained("a cloud answer", [&] { callback(answer); });
    }
    return allSound;
}

TextCallback IgnoringText(std::function<void()> callback) {
    // An empty callback has to stay empty, because `Answer` tests for that. Wrapped in a lambda it
    // would pass the test and throw when called.
    return callback ? TextCallback([callback](Text) { callback(); }) : nullptr;
}

} // namespace

bool PlayerAccountOperation::IsDone() const {
    // A new operation starts out complete, so its unset date does not matter. One requested at
    // 12:00:00 and left unanswered blocks others up to and including 12:00:30.
    return complete || DateTimeOffset::UtcNow() > lastRequestDate.AddSeconds(OperationTimeoutSeconds);
}

void FirebaseSystem::AddFirebaseListener() {
    // The flag outlives `Forget`, so a second call does not subscribe the handlers twice, which
    // would handle each answer twice.
    if (std::exchange(hasAddListener, true))
        return;
    using Listener = PlatformSdkListener;
    // "collection|rest", where the rest must say something for an update.
    const auto splitting = [this](void (FirebaseSystem::*handle)(Text, Text), bool needsRest) {
        return [this, handle, needsRest](Text payload) {
            // A payload without a bar is ignored, and its waiters stay. "players|" reaches a read
            // handler with an empty text, but is dropped for an update, whose rest is the key.
            if (const auto parts = SplitAtBar(payload); parts && !(needsRest && parts->second.empty()))
                (this->*handle)(parts->first, parts->second);
        };
    };
    // A set answer names the collection, and "{}" none.
    const auto naming = [this](void (FirebaseSystem::*handle)(Text)) {
        return [this, handle](Text collection) {
            if (!collection.empty() && collection != "{}")
                (this->*handle)(collection);
        };
    };

    Listener::OnFirestoreConnected.Subscribe(this, [this](Text payload) {
        // The sign-in is settled first, so the connected action sees the new flags. The two are
        // contained apart, and the action still runs when a sign-in callback throws.
        engine::RunContained("a sign-in", [&] { OnFirestoreConnectSuccess(payload); });
        if (_firebaseConnectedAction)
            engine::RunContained("the notice of a sign-in", _firebaseConnectedAction);
    });
    Listener::OnFirestoreConnectError.Subscribe(this, &FirebaseSystem::OnFirestoreConnectFail);
    Listener::OnFirestoreUnlinked.Subscribe(this, std::bind_front(&FirebaseSystem::OnFirestoreUnlinked, this, true));
    Listener::OnFirestoreUnlinkedError.Subscribe(this,
                                                 std::bind_front(&FirebaseSystem::OnFirestoreUnlinked, this, false));
    Listener::OnFirestoreReadData.Subscribe(this, splitting(&FirebaseSystem::OnReadFirestoreSuccessCB, false));
    Listener::OnFirestoreReadFail.Subscribe(this, splitting(&FirebaseSystem::OnReadFirestoreFailCB, false));
    Listener::OnFirestoreUpdateSuccess.Subscribe(this, splitting(&FirebaseSystem::OnUpdateFirestoreSuccessCB, true));
    Listener::OnFirestoreUpdateFail.Subscribe(this, splitting(&FirebaseSystem::OnUpdateFirestoreFailCB, true));
    Listener::OnFirestoreSetSuccess.Subscribe(this, naming(&FirebaseSystem::OnSetFirestoreSuccessCB));
    Listener::OnFirestoreSetFail.Subscribe(this, naming(&FirebaseSystem::OnSetFirestoreFailCB));
    Listener::OnCloudFunctionResult.Subscribe(this, &FirebaseSystem::ParseSuccessCloudFunction);
    Listener::OnCloudFunctionFailed.Subscribe(this, [this](Text payload) {
        // A failure takes the progress bar down before the waiters hear of it, so a callback that
        // shows the bar again keeps it.
        Bridge().HideProgressBar();
        ParseFailCloudFunction(payload);
    });
    Listener::OnGrpcInAppMessage.Subscribe(this, &FirebaseSystem::ParseGrpcMessage);
}

std::string FirebaseSystem::FirebaseID() const {
    return Bridge().GetFirebaseUserId();
}

bool FirebaseSystem::IsGooglePlayGamesLinked() const {
    return Bridge().IsProviderLinked(PlayGamesProvider);
}

bool FirebaseSystem::IsFacebookLinked() const {
    return Bridge().IsProviderLinked(FacebookProvider);
}

bool FirebaseSystem::IsGameCenterLinked() const {
    return Bridge().IsProviderLinked(GameCenterProvider);
}

bool FirebaseSystem::CanUnlinkGooglePlayGames() const {
    return Bridge().CanUnlink(PlayGamesProvider);
}

bool FirebaseSystem::CanUnlinkFacebook() const {
    return Bridge().CanUnlink(FacebookProvider);
}

bool FirebaseSystem::CanUnlinkGameCenter() const {
    return Bridge().CanUnlink(GameCenterProvider);
}

std::string FirebaseSystem::GetProviderLinkedDisplayName(Text provider) const {
    return Bridge().GetProviderLinkedDisplayName(provider);
}

void FirebaseSystem::Forget() {
    ReadFirestoreCallBack = {};
    UpdateFirestoreCallBack = {};
    SetFirestoreCallBack = {};
    CloudFunctionCallBack = {};
    _firebaseConnectedAction = {};
    _needCheckCloudData = true;
    _forbidUploadCloudData = false;
    _needDownloadCloudData = false;
    _isSignInErrorRelink = false;
    // The fresh operation is complete, so the next request can begin at once. Callbacks of the old
    // one are dropped without being called.
    _accountOperation = {};
}

bool FirebaseSystem::CanUploadCloudData() const {
    // Four things must hold: an account is signed in, a sign-in has confirmed whose data the
    // device holds, no download is outstanding, and no one has forbidden the upload.
    // `OnFirestoreConnectSuccess` settles the second and sets the third.
    return IsFirebaseLinked() && !_needCheckCloudData && !_needDownloadCloudData && !_forbidUploadCloudData;
}

void FirebaseSystem::SignInAuto(TextCallback successCallBack, FailCallback failCallBack) {
    // The empty provider also means that `RelinkLastChooseProvider` does nothing after an
    // automatic sign-in.
    if (Begin({}, std::move(successCallBack), std::move(failCallBack)))
        Bridge().SignIn();
}

void FirebaseSystem::SignIn_WithGooglePlayGames(TextCallback successCallBack, FailCallback failCallBack) {
    // The link is tested before `Begin`, here and in the two sign-ins below. The other way round,
    // a provider that is already linked would take up the one operation with no answer to come.
    if (!IsGooglePlayGamesLinked() && Begin(PlayGamesProvider, std::move(successCallBack), std::move(failCallBack)))
        Bridge().SignInWithPlayGames();
}

void FirebaseSystem::SignIn_WithFackbook(TextCallback successCallBack, FailCallback failCallBack) {
    if (!IsFacebookLinked() && Begin(FacebookProvider, std::move(successCallBack), std::move(failCallBack)))
        Bridge().SignInWithFacebook();
}

void FirebaseSystem::SignIn_WithGameCenter(TextCallback successCallBack, FailCallback failCallBack) {
    if (!IsGameCenterLinked() && Begin(GameCenterProvider, std::move(successCallBack), std::move(failCallBack)))
        Bridge().SignInWithGameCenter();
}

void FirebaseSystem::RelinkLastChooseProvider(TextCallback successCallBack, FailCallback failCallBack) {
    PlayerAccountOperation& operation = _accountOperation;
    if (operation.lastProvider.empty())
        return;
    // The operation is reused and not started through `Begin`, which would replace the provider,
    // email and password needed below. It also takes over without asking whether the last request
    // is done.
    operation.complete = false;
    operation.lastRequestDate = DateTimeOffset::UtcNow();
    operation.successCallBack = std::move(successCallBack);
    operation.failCallBack = std::move(failCallBack);

    Bridge().SignOutFirestore();
    // Uploads stay blocked from here until the new account has connected. The relink flag then
    // makes `OnFirestoreConnectSuccess` ask for a download, even if the user id equals the stored
    // one.
    _needCheckCloudData = true;
    _isSignInErrorRelink = true;
    Bridge().ShowProgressBar();
    Bridge().SetSignInProvider(operation.lastProvider, operation.email, operation.password);
    Bridge().SignIn();
}

void FirebaseSystem::SignOut_WithGooglePlayGames(TextCallback successCallBack, FailCallback failCallBack) {
    SignOutWith(PlayGamesProvider, std::move(successCallBack), std::move(failCallBack));
}

void FirebaseSystem::SignOut_WithFackbook(TextCallback successCallBack, FailCallback failCallBack) {
    SignOutWith(FacebookProvider, std::move(successCallBack), std::move(failCallBack));
}

void FirebaseSystem::SignOut_WithGameCenter(TextCallback successCallBack, FailCallback failCallBack) {
    SignOutWith(GameCenterProvider, std::move(successCallBack), std::move(failCallBack));
}

void FirebaseSystem::UnlinkProvider(Text provider, TextCallback successCallBack, FailCallback failCallBack) {
    if (!Begin(provider, std::move(successCallBack), std::move(failCallBack)))
        return;
    // The bar goes up only once the operation has begun, since `OnFirestoreUnlinked` takes it down
    // and a refused request gets no answer.
    Bridge().ShowProgressBar();
    Bridge().UnlinkProvider(provider);
}

void FirebaseSystem::SetFirestoreAsync(Text collection, std::string jsonstr, std::function<void()> completedCB,
                                       std::function<void()> errorCB) {
    // The waiter is stored before the bridge is called, so that even an answer that arrives during
    // the call finds it. It needs no key, because a set answer names only the collection.
    SetFirestoreCallBack.GetOrAdd(collection).push_back({{}, IgnoringText(completedCB), IgnoringText(errorCB)});
    Bridge().SetFirestore(collection, std::move(jsonstr));
}

void FirebaseSystem::ExecuteCloudFunctionAsync(Text functionName, Json parameters, TextCallback completedCB,
                                               TextCallback errorCB, Text uniqueID) {
    if (functionName.empty())
        return;
    // The id travels inside the parameters. Without one, the waiter is heard only by an answer
    // that carries no id either.
    if (!uniqueID.empty())
        parameters.Set(UniqueIdName, uniqueID);
    CloudFunctionCallBack.GetOrAdd(functionName).push_back({uniqueID, std::move(completedCB), std::move(errorCB)});
    Bridge().CloudFunction(functionName, parameters.Count() > 0 ? parameters.Dump() : "{}");
}

bool FirebaseSystem::Begin(Text provider, TextCallback successCallBack, FailCallback failCallBack) {
    if (!_accountOperation.IsDone())
        return false;
    // A relink that failed leaves this flag set. Clearing it keeps the next ordinary sign-in from
    // being taken for a relink and asking for a download.
    _isSignInErrorRelink = false;
    _accountOperation = {.complete = false,
                         .lastRequestDate = DateTimeOffset::UtcNow(),
                         .lastProvider = provider,
                         .successCallBack = std::move(successCallBack),
                         .failCallBack = std::move(failCallBack)};
    return true;
}

void FirebaseSystem::SignOutWith(Text provider, TextCallback successCallBack, FailCallback failCallBack) {
    // Signing out here means unlinking the one provider. If that is not possible, the fail
    // callback hears at once, with the provider as the code, and no operation begins. If it is
    // possible but another operation is running, `Begin` refuses and neither callback is called.
    if (Bridge().CanUnlink(provider))
        UnlinkProvider(provider, std::move(successCallBack), std::move(failCallBack));
    else if (failCallBack)
        failCallBack(provider, "cannot unlink");
}

// These two call a copy, because the callback may start the next operation.
void FirebaseSystem::Succeed(Text result) const {
    if (const TextCallback callback = _accountOperation.successCallBack)
        callback(result);
}

void FirebaseSystem::Fail(Text code, Text message) const {
    if (const FailCallback callback = _accountOperation.failCallBack)
        callback(code, message);
}

void FirebaseSystem::OnFirestoreConnectSuccess(Text) {
    Bridge().HideProgressBar();
    // Marked complete before any callback runs, so that a callback can begin the next operation.
    _accountOperation.complete = true;
    const std::string userId = FirebaseID();
    if (userId.empty()) {
        Fail("error", "result error");
        return;
    }

    const bool isRelink = std::exchange(_isSignInErrorRelink, false);
    const std::string localId = LocalDataIdKey.Get();
    // With no stored id, a sign-in as "A" stores "A" and leaves the cloud data to be checked, so
    // uploads stay blocked. A later sign-in as "A" clears both flags and allows them. One as "B"
    // asks for a download, and uploads wait for `SetDownloadCloudDataFinish(true)`. The stored id
    // is still "A" then, as this branch does not write it.
    if (!isRelink && localId.empty()) {
        LocalDataIdKey.Set(userId);
        _needCheckCloudData = true;
    } else {
        _needCheckCloudData = false;
        _needDownloadCloudData = isRelink || localId != userId;
    }
    Succeed(userId);
}

void FirebaseSystem::OnFirestoreConnectFail(Text message) {
    Bridge().HideProgressBar();
    _accountOperation.complete = true;
    // A message without a bar is reported as "error" with "result error".
    // "ERROR_EMAIL_ALREADY_IN_USE|taken" reaches the callback as "ChangeAccountManual" and
    // "taken", which tells the caller that `RelinkLastChooseProvider` is the way on. Other codes
    // pass unchanged.
    const auto [code, text] = SplitAtBar(message).value_or(std::pair("error", "result error"));
    const bool isConflict = code == "ERROR_CREDENTIAL_ALREADY_IN_USE" || code == "ERROR_EMAIL_ALREADY_IN_USE";
    Fail(isConflict ? EnumName(SignInOperationResult::ChangeAccountManual) : code, text);
}

void FirebaseSystem::OnFirestoreUnlinked(bool success, Text provider) {
    Bridge().HideProgressBar();
    // An answer for another provider, such as a late one for an operation that has since been
    // replaced, must not complete the current one. The progress bar is hidden either way.
    if (provider != _accountOperation.lastProvider)
        return;
    _accountOperation.complete = true;
    if (success)
        Succeed(provider);
    else
        Fail(provider, "unlink error");
}

void FirebaseSystem::OnReadFirestoreSuccessCB(Text collection, Text jsonData) {
    OnReadAnswer(true, collection, jsonData);
}

void FirebaseSystem::OnReadFirestoreFailCB(Text collection, Text jsonData) {
    OnReadAnswer(false, collection, jsonData);
}

void FirebaseSystem::OnUpdateFirestoreSuccessCB(Text collection, Text key) {
    OnUpdateAnswer(true, collection, key);
}

void FirebaseSystem::OnUpdateFirestoreFailCB(Text collection, Text key) {
    OnUpdateAnswer(false, collection, key);
}

void FirebaseSystem::OnSetFirestoreSuccessCB(Text collection) {
    OnSetAnswer(true, collection);
}

void FirebaseSystem::OnSetFirestoreFailCB(Text collection) {
    OnSetAnswer(false, collection);
}

void FirebaseSystem::ParseSuccessCloudFunction(Text dataJson) {
    OnCloudFunctionAnswer(true, dataJson);
}

void FirebaseSystem::ParseFailCloudFunction(Text dataJson) {
    OnCloudFunctionAnswer(false, dataJson);
}

// [key |] data: the waiters of the key hear the data after it, and without a key those of "default" hear it all.
void FirebaseSystem::OnReadAnswer(bool success, Text collection, Text jsonData) {
    // The split cannot come back empty, because `HasKeyPrefix` has found a bar. It cuts at the
    // first one, so bars inside the JSON stay in the data.
    const auto [key, data] =
        HasKeyPrefix(jsonData) ? *SplitAtBar(jsonData) : std::pair(std::string("default"), jsonData);
    Answer(ReadFirestoreCallBack.Find(collection), key, success, data);
}

void FirebaseSystem::OnUpdateAnswer(bool success, Text collection, Text key) {
    // The key serves twice: it picks the waiters and is the text that they are given.
    Answer(UpdateFirestoreCallBack.Find(collection), key, success, key);
}

void FirebaseSystem::OnSetAnswer(bool success, Text collection) {
    // No key means that all waiters of the collection are answered together. The empty text is
    // dropped by the wrapper from `IgnoringText`.
    Answer(SetFirestoreCallBack.Find(collection), std::nullopt, success, {});
}

// function name | JSON. A result that a waiter could not take hides the progress bar that the waiter may have shown.
void FirebaseSystem::OnCloudFunctionAnswer(bool success, Text dataJson) {
    const auto parts = SplitAtBar(dataJson);
    if (!parts || parts->second.empty())
        return;
    const auto& [name, result] = *parts;
    // Only a result that names the caller's id can carry it, as the cloud writes its names: one that does not is not
    // read whole for it, where a crowded camp's took some 47 million instructions to read.
    const std::string uniqueId = std::string_view(result).find(UniqueIdName) == std::string_view::npos
                                     ? std::string()
                                     : Json::TryParse(result).value_or(Json()).GetString(UniqueIdName);
    // An answer without an id goes to all waiters of the function, those with an id included. With
    // the id "7" it goes only to the waiters stored under "7", and the rest keep waiting.
    const auto key = uniqueId.empty() ? std::nullopt : std::optional(uniqueId);
    if (!Answer(CloudFunctionCallBack.Find(name), key, success, result))
        Bridge().HideProgressBar();
}

} // namespace Qelm::Firebase
