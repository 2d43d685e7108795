/*
 * Converts a pushed offer to its stored JSON object and back. Write leaves out most fields that
 * are empty or zero, and Read starts from a fresh pack and keeps its default wherever a key is
 * missing, so the two must agree on key names and defaults. Read takes values through their text,
 * so a number stored as a string is read as well as a plain one. Event parameters, the cycle
 * gift's display name and the download and auto-show flags are not written, so they start afresh
 * after a load.
 */
#include "economy/billing/in_app_message_pack_data.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"

namespace Qelm::InAppMessage {

namespace {

void SetText(engine::Json& json, std::string_view key, const std::string& value) {
    if (!value.empty())
        json.Set(key, value);
}

// Zero is left out. For costNum and sort the default is also 0, so nothing is lost; a lifeTime of
// 0 comes back as -1, which means the same to the queue, as both end the pack once it is shown.
void SetNumber(engine::Json& json, std::string_view key, int value) {
    if (value != 0)
        json.Set(key, value);
}

// A token's text, whatever its kind.
std::string TextOf(const engine::Json& token) {
    return token.IsString() ? token.AsString() : token.Dump();
}

void ReadText(const engine::Json& json, std::string_view key, std::string& field) {
    if (const engine::Json* token = json.Find(key))
        field = TextOf(*token);
}

// Text that is no whole number leaves the field as it was, as a missing key does.
void ReadInt(const engine::Json& json, std::string_view key, int& field) {
    if (const engine::Json* token = json.Find(key))
        field = engine::TryParseInt(TextOf(*token)).value_or(field);
}

} // namespace

engine::Json InAppMessagePackDataJsonConverter::Write(const InAppMessagePackData* pack) {
    // Read refuses the null value returned here, so such an entry in a stored list disappears at
    // the next load.
    if (!pack || pack->id.empty())
        return engine::Json();
    engine::Json json = engine::Json::Object();
    json.Set("version", InAppMessagePackData::version);
    json.Set("id", pack->id);
    SetText(json, "catalog", pack->catalog);
    json.Set("packType", static_cast<int>(pack->packType));
    SetNumber(json, "costNum", pack->costNum);
    if (pack->discount != 0)
        json.Set("discount", engine::FloatText(pack->discount));
    SetText(json, "payID", pack->payID);
    SetText(json, "titleStr", pack->titleStr);
    SetText(json, "bodyStr", pack->bodyStr);
    SetText(json, "imageStr", pack->imageStr);
    SetNumber(json, "lifeTime", pack->lifeTime);
    SetText(json, "itemid", pack->itemid);
    SetText(json, "uiType", pack->uiType);
    SetText(json, "remoteConfigKey", pack->remoteConfigKey);
    if (pack->RewardsContainer.Count() > 0)
        json.Set("rewards", pack->RewardsContainer.ToString());
    SetText(json, "packArea", pack->packArea);
    SetText(json, "flagType", pack->flagType);
    SetNumber(json, "sort", pack->sort);
    if (pack->HasShow())
        json.Set("hasShow", true);
    // MinValue stands for "no end date yet" and is left out; Read then leaves the field at
    // MinValue.
    if (pack->ShowEndDate != engine::DateTimeOffset::MinValue())
        json.Set("ShowEndDate", pack->ShowEndDate.UtcTicks());
    SetText(json, "ExtraParameter1", pack->ExtraParameter1);
    SetText(json, "ExtraParameter2", pack->ExtraParameter2);
    SetText(json, "actionStr", pack->actionStr);
    SetText(json, "CR_PackageID", pack->crossPromotion_packageID);
    SetText(json, "CG_RemoteConfig", pack->cycleGift_RemoteConfig);
    SetText(json, "CG_RemoteConfigKey", pack->cycleGift_RemoteConfigKey);
    return json;
}

Shared<InAppMessagePackData> InAppMessagePackDataJsonConverter::Read(const engine::Json& json) {
    if (!json.IsObject())
        return nullptr;
    const engine::Json* versionToken = json.Find("version");
    // The version has to be a whole number, but it is not compared with
    // InAppMessagePackData::version.
    if (!versionToken || !engine::TryParseInt(TextOf(*versionToken)) || !json.Find("id"))
        return nullptr;
    auto pack = engine::MakeShared<InAppMessagePackData>();
    ReadText(json, "id", pack->id);
    ReadText(json, "catalog", pack->catalog);
    // Starts from the default None, so a pack stored without a type fails IsValid and is dropped
    // by the loading code.
    int type = static_cast<int>(pack->packType);
    ReadInt(json, "packType", type);
    pack->packType = static_cast<InAppMessagePackType>(type);
    ReadInt(json, "costNum", pack->costNum);
    if (const engine::Json* token = json.Find("discount"))
        pack->discount = engine::TryParseFloat(TextOf(*token)).value_or(pack->discount);
    ReadText(json, "payID", pack->payID);
    ReadText(json, "titleStr", pack->titleStr);
    ReadText(json, "bodyStr", pack->bodyStr);
    ReadText(json, "imageStr", pack->imageStr);
    ReadInt(json, "lifeTime", pack->lifeTime);
    ReadText(json, "itemid", pack->itemid);
    ReadText(json, "uiType", pack->uiType);
    ReadText(json, "remoteConfigKey", pack->remoteConfigKey);
    if (const engine::Json* token = json.Find("rewards"))
        pack->RewardsContainer = RewardPackContainer::ToContainer(TextOf(*token));
    ReadText(json, "packArea", pack->packArea);
    ReadText(json, "flagType", pack->flagType);
    ReadInt(json, "sort", pack->sort);
    if (const engine::Json* token = json.Find("hasShow"))
        pack->_hasShow = engine::TryParseBool(TextOf(*token)).value_or(false);
    if (const engine::Json* token = json.Find("ShowEndDate")) {
        // The ticks were written in UTC, so they are read back with a zero offset.
        if (const auto ticks = engine::TryParseLong(TextOf(*token)))
            pack->ShowEndDate = engine::DateTimeOffset(*ticks, engine::TimeSpan());
    }
    ReadText(json, "ExtraParameter1", pack->ExtraParameter1);
    ReadText(json, "ExtraParameter2", pack->ExtraParameter2);
    ReadText(json, "actionStr", pack->actionStr);
    ReadText(json, "CR_PackageID", pack->crossPromotion_packageID);
    ReadText(json, "CG_RemoteConfig", pack->cycleGift_RemoteConfig);
    ReadText(json, "CG_RemoteConfigKey", pack->cycleGift_RemoteConfigKey);
    return pack;
}

} // namespace Qelm::InAppMessage
