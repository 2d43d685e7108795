#pragma once

#include "services/cloud/server_message.h"

#include <functional>

// A key/value document of one collection in the player's cloud store: written by merging, read as a whole.
class FirestoreKV_Base : public ServerMessage {
public:
    using Document = engine::OrderedMap<std::string, engine::Json>;
    using Callback = std::function<void(const Document&)>;

    // Merges the values into the document; nothing for none.
    void SetKeyValue(const Document& dict) const;
    // Reads the whole document; the callback has it once the host answers.
    void GetAllKeyValue(Callback successCB);
    void ParseCloudData(Text jsonStr) override;

    virtual std::string CollectionName() const = 0;
    std::string GetMessageName() const override { return CollectionName(); }

private:
    Callback successCB;
};

template <typename Self>
class FirestoreKV : public FirestoreKV_Base {
public:
    static Shared<Self> Instance() { return ServerMessage::GetMessage<Self>(Self::Collection); }
    std::string CollectionName() const override { return Self::Collection; }
};

// The two boosts' copy of their ends.
class FirestoreKV_InfinityEnergy : public FirestoreKV<FirestoreKV_InfinityEnergy> {
public:
    static constexpr auto Collection = "infinity_energy";
};

class FirestoreKV_MonthlyCard : public FirestoreKV<FirestoreKV_MonthlyCard> {
public:
    static constexpr auto Collection = "monthly_card";
};

class FirestoreKV_Freshman : public FirestoreKV<FirestoreKV_Freshman> {
public:
    static constexpr auto Collection = "freshman";
};
