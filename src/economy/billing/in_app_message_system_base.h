#pragma once

#include "economy/billing/in_app_message_pack_data.h"
#include "platform/common/singleton.h"

#include <functional>
#include <vector>

namespace Qelm::InAppMessage {

// The queue of offers that the host's messaging service pushes: one current pack and up to five waiting, kept in the
// store. It turns each message into a pack, promotes the next pack when the current one ends, lets the derived
// system show the current pack automatically, and notes whether it was shown and collected. `Event` messages are
// not queued but handed to the listeners of their type.
template <typename T>
class InAppMessageSystemBase : public SingletonClass<T> {
public:
    using EventListener = std::function<void(const engine::OrderedMap<std::string, std::string>&)>;
    static constexpr int MaxWaitingPacks = 5;

    virtual ~InAppMessageSystemBase() = default;

    // Starts once the server's time is known; called at the end of the game's load.
    void InitSystem();
    bool IsInitSuccess() const { return isInitSuccess; }

    // Once a second, and after a show or a clean.
    void TryRefreshCurrentPackData();

    // What a panel reports about the pack it shows.
    void SetPackShow(const std::string& packID);
    void SetPackHide(const std::string& packID);
    // `payUsdCost` is what was paid, 0 for a free pack; `cleanPack` ends the pack.
    void SetPackCollect(const std::string& packID, float payUsdCost, bool cleanPack);
    // Ends the current pack and promotes the next.
    void CleanCurrentPack();
    // Ends the current pack without promoting, even before the start.
    void CleanCurrentPackData();

    // One message from the host.
    void ParsePackData(const std::string& json);
    // Admission to the wait list; a newcomer to a full list pushes the oldest out.
    bool TryAddToPackDataList(const Shared<InAppMessagePackData>& pack);

    void SaveAllData();
    void LoadAllData();
    // After the game has been reloaded on a store that a restored save replaced: the current pack and the waiting
    // ones are those of that store, as a start on it would read them. Nothing before the system has started.
    void ReadAgainFromStore();

    // Hands a message to the bridge's listener as if the host had sent it.
    static void Debug_SendInAppMessage(const std::string& message);

    // The message format. A text that is no JSON object gives none.
    Shared<InAppMessagePackData> ParseJsonToPackData(const std::string& json);
    void ParseActionStr(InAppMessagePackData& pack, const std::string& actionParams);
    // A remote_config pack is parsed again with the remote action under its key.
    void TryParseRemoteConfigKey(InAppMessagePackData& pack);

    // Listeners of `Event` messages by their type; the last added is called first.
    engine::OrderedMap<std::string, std::vector<EventListener>> EventDict;

    Shared<InAppMessagePackData> CurrentPackData;
    // Oldest first; null rather than empty after loading.
    Shared<std::vector<Shared<InAppMessagePackData>>> PackDataWaitList;

protected:
    virtual std::string SaveKey_CurrentPack() const { return "Qelm_InAppMessage_CurrentPack"; }
    virtual std::string SaveKey_PackWaitList() const { return "Qelm_InAppMessage_WaitList"; }
    // Every parameter of a plain offer that the grammar does not know.
    virtual void SetParseExtraParameter(const std::string& /*piece*/, InAppMessagePackData& /*pack*/) {}
    // Shows the current pack if the derived system wants to; true means no further attempt is wanted.
    virtual bool TryShowPackUIAuto() = 0;
    virtual void SaveData_CurrentPack(const std::string& text);
    virtual std::string LoadData_CurrentPack();
    virtual void DeleteData_CurrentPack();
    virtual void SaveData_PackWaitList(const std::string& text);
    virtual std::string LoadData_PackWaitList();
    virtual void DeleteData_PackWaitList();

private:
    void Start();
    Task<> OnMessage(std::string text);
    void RaiseEvent(const InAppMessagePackData& pack);
    void ParseOfferPiece(InAppMessagePackData& pack, const std::string& piece);
    void EndCurrentPack();
    // False when the pack ended or waits for its activity.
    bool CheckActivityOfCurrentPack();
    void SaveCurrentPack();
    void SaveWaitList();
    void LoadCurrentPack();
    void LoadWaitList();

    bool hasAddListener = false;
    bool isInitSuccess = false;
};

} // namespace Qelm::InAppMessage
