#pragma once

#include "engine/values/json.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

namespace Qelm::Firebase {

// Only the name of ChangeAccountManual travels: it is the code of a credential that belongs to another account.
enum class SignInOperationResult { Success, NeedCheckCloudData, ChangeAccountManual, DownloadCloudDataForce };

using TextCallback = std::function<void(const std::string&)>;
using FailCallback = std::function<void(const std::string& code, const std::string& message)>;

// The one sign-in or unlink that may be in flight.
struct PlayerAccountOperation {
    // An operation whose answer never comes stops blocking others after 30 seconds.
    bool IsDone() const;

    bool complete = true;
    engine::DateTimeOffset lastRequestDate;
    std::string lastProvider; // empty for an automatic sign-in
    std::string email;
    std::string password;
    TextCallback successCallBack;
    FailCallback failCallBack;
};

// The game's gate to the cloud account, its documents and its functions. It also decides whether the cloud save may
// be uploaded. A request that a guard refuses calls neither callback. Wrap a callback that uses an object in `Bind`
// or `Guard`.
class FirebaseSystem : public SingletonClass<FirebaseSystem> {
public:
    using Text = const std::string&;

    static constexpr const char* PlayGamesProvider = "playgames.google.com";
    static constexpr const char* FacebookProvider = "facebook.com";
    static constexpr const char* GameCenterProvider = "gc.apple.com";
    // The store's key for the account whose data this device holds.
    static const StoredText LocalDataIdKey;

    void InitSystem() { AddFirebaseListener(); }
    // Back to the start of a run: signed in by no operation, the cloud save still to be checked, and no one waiting
    // for an answer. The bridge's events stay subscribed.
    void Forget();
    void AddFirebaseListener();

    std::string FirebaseID() const;
    bool IsFirebaseLinked() const { return !FirebaseID().empty(); }
    bool IsGooglePlayGamesLinked() const;
    bool IsFacebookLinked() const;
    bool IsGameCenterLinked() const;
    bool CanUnlinkGooglePlayGames() const;
    bool CanUnlinkFacebook() const;
    bool CanUnlinkGameCenter() const;
    std::string GetProviderLinkedDisplayName(Text provider) const;

    // False until the device is known to hold this account's data, and after a damaged load.
    bool CanUploadCloudData() const;
    void SetDownloadCloudDataFinish(bool finish) { _needDownloadCloudData = !finish; }
    void SetForbidUploadCloudData(bool forbid) { _forbidUploadCloudData = forbid; }
    bool IsUploadForbidden() const { return _forbidUploadCloudData; }

    // Success gives the user id.
    void SignInAuto(TextCallback successCallBack = {}, FailCallback failCallBack = {});
    void SignIn_WithGooglePlayGames(TextCallback successCallBack = {}, FailCallback failCallBack = {});
    void SignIn_WithFackbook(TextCallback successCallBack = {}, FailCallback failCallBack = {});
    void SignIn_WithGameCenter(TextCallback successCallBack = {}, FailCallback failCallBack = {});
    // After "ChangeAccountManual": changes to the account that owns the credential, whose data must then be downloaded.
    void RelinkLastChooseProvider(TextCallback successCallBack = {}, FailCallback failCallBack = {});

    // Success gives the provider id.
    void SignOut_WithGooglePlayGames(TextCallback successCallBack = {}, FailCallback failCallBack = {});
    void SignOut_WithFackbook(TextCallback successCallBack = {}, FailCallback failCallBack = {});
    void SignOut_WithGameCenter(TextCallback successCallBack = {}, FailCallback failCallBack = {});
    void UnlinkProvider(Text provider, TextCallback successCallBack = {}, FailCallback failCallBack = {});

    // One answer settles every pending write of the collection.
    void SetFirestoreAsync(Text collection, std::string jsonstr, std::function<void()> completedCB = {},
                           std::function<void()> errorCB = {});
    // `uniqueID` tells overlapping calls of one function apart.
    void ExecuteCloudFunctionAsync(Text functionName, engine::Json parameters, TextCallback completedCB = {},
                                   TextCallback errorCB = {}, Text uniqueID = {});

    // --- The host's answers, which the listener's events bring ---

    // A sign-in ended; which account it is, the bridge tells, not the answer.
    void OnFirestoreConnectSuccess(Text jsonResult);
    // "code|message"
    void OnFirestoreConnectFail(Text message);
    void OnFirestoreUnlinked(bool success, Text provider);
    // `jsonData` is a document, or "key|document" for the waiters of that key.
    void OnReadFirestoreSuccessCB(Text collection, Text jsonData);
    void OnReadFirestoreFailCB(Text collection, Text jsonData);
    void OnUpdateFirestoreSuccessCB(Text collection, Text key);
    void OnUpdateFirestoreFailCB(Text collection, Text key);
    // One answer settles every pending write of the collection.
    void OnSetFirestoreSuccessCB(Text collection);
    void OnSetFirestoreFailCB(Text collection);
    // "function name|JSON", the JSON carrying the unique id of the call that it answers.
    void ParseSuccessCloudFunction(Text dataJson);
    void ParseFailCloudFunction(Text dataJson);
    // Acts on one "kind|JSON" message of the server's push channel.
    void ParseGrpcMessage(Text dataJson);

    // Someone waiting for an answer. `key` is a document's key ("default" for the whole), or a call's unique id.
    struct Waiter {
        std::string key;
        TextCallback onSuccess;
        TextCallback onFailure;
    };
    // By the name of the collection or function. The latest waiter hears first.
    using Waiters = engine::OrderedMap<std::string, std::vector<Waiter>>;

    Waiters ReadFirestoreCallBack;
    Waiters UpdateFirestoreCallBack;
    Waiters SetFirestoreCallBack;
    Waiters CloudFunctionCallBack;
    std::function<void()> _firebaseConnectedAction;

private:
    // False when another operation is still running.
    bool Begin(Text provider, TextCallback successCallBack, FailCallback failCallBack);
    void SignOutWith(Text provider, TextCallback successCallBack, FailCallback failCallBack);
    void Succeed(Text result) const;
    void Fail(Text code, Text message) const;

    void OnReadAnswer(bool success, Text collection, Text jsonData);
    void OnUpdateAnswer(bool success, Text collection, Text key);
    void OnSetAnswer(bool success, Text collection);
    void OnCloudFunctionAnswer(bool success, Text dataJson);

    bool hasAddListener = false;
    bool _needCheckCloudData = true;
    bool _forbidUploadCloudData = false;
    bool _needDownloadCloudData = false;
    bool _isSignInErrorRelink = false;
    PlayerAccountOperation _accountOperation;
};

} // namespace Qelm::Firebase

using Qelm::Firebase::FirebaseSystem;
