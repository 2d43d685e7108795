/*
 * Sends key/value pairs to a cloud collection and hands its content to a waiting callback.
 * GetAllKeyValue clears is_SyncData and ParseCloudData sets it on the answer.
 */
#include "economy/shops/firestore_kv.h"

#include "platform/bridge/platform_sdk.h"

using engine::Json;

void FirestoreKV_Base::SetKeyValue(const Document& dict) const {
    if (dict.IsEmpty())
        return;
    Json json = Json::Object();
    for (const auto& [key, value] : dict)
        json.Set(key, value);
    PlatformSdk::Instance().MergeFirestore(CollectionName(), json.Dump());
}

void FirestoreKV_Base::GetAllKeyValue(Callback callback) {
    // There is one callback slot, so a second read replaces the callback of the first.
    successCB = std::move(callback);
    is_SyncData = false;
    PlatformSdk::Instance().ReadFirestore(CollectionName());
}

void FirestoreKV_Base::ParseCloudData(Text jsonStr) {
    is_SyncData = true;
    // Text that is no JSON object leaves this empty, and the callback still runs.
    Document document;
    if (const auto json = Json::TryParse(jsonStr); json && json->IsObject()) {
        for (const auto& [key, value] : json->Members())
            document.Set(key, value);
    }
    if (!successCB)
        return;
    try {
        successCB(document);
    } catch (const std::exception&) {
        // A reader that cannot use the document leaves the local state as it was.
    }
}
