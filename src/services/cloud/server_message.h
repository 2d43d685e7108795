#pragma once

#include "engine/prelude.h"
#include "engine/values/json.h"

// The game's view of one of the player's cloud documents. There is one for each collection, kept in a registry through
// which the host's answers reach it.
class ServerMessage : public engine::SharedObject {
public:
    using Text = const std::string&;

    // The message of that collection, made on first use. Null when it is of another class.
    template <typename T>
    static Shared<T> GetMessage(Text collectionName) {
        if (collectionName.empty()) {
            Log::Error("collectionName is null or empty");
            return MakeShared<T>();
        }
        if (!ServerMessageDict.Contains(collectionName))
            ServerMessageDict.Set(collectionName, MakeShared<T>());
        return ServerMessageDict.At(collectionName).As<T>();
    }

    // Subscribes the registry to the host's document events and starts taking the server's pushes, once.
    static void InitFireStoreRegisted();
    static void SyncMessage(Text collectionName, Text jsonData);
    static void OnUpdateMessage(Text collectionName, Text translationId);
    static void OnSetMessage(Text collectionName);

    virtual std::string GetMessageName() const { return {}; }
    // Asks the host for the document; the answer comes to ParseCloudData.
    virtual void Request();
    virtual void ParseCloudData(Text /*jsonStr*/) { is_SyncData = true; }
    virtual void Sync() {}
    virtual void OnUpdate(Text /*translationId*/) {}
    virtual void OnSetSuccess() {}
    // Fills the fields from the state of the game.
    virtual void GetLocalData() {}

    // The public fields as compact JSON.
    std::string ToString() const;
    virtual std::string LocalDataToJson() { return ToString(); }

    // A new T read from the text, which takes this one's place in the registry. Null for an empty document.
    template <typename T>
    Shared<T> Deserialize(Text jsonStr) {
        is_SyncData = true;
        if (jsonStr.empty() || jsonStr == "{}")
            return nullptr;
        const Shared<T> message = MakeShared<T>();
        Replace(message, jsonStr);
        return message;
    }

    // Whether it holds what the cloud sent.
    bool is_SyncData = false;

protected:
    // A subclass lists its public fields in these two.
    virtual void WriteFields(engine::Json& /*json*/) const {}
    virtual void ReadFields(const engine::Json& /*json*/) {}

private:
    void Replace(const Shared<ServerMessage>& successor, Text jsonStr);

    static inline engine::OrderedMap<std::string, Shared<ServerMessage>> ServerMessageDict;
    static inline bool m_initFirestoreAfterSignIn = false;
};
