/*
 * Turns values into JSON members and texts for messages, and texts from the server back into dates
 * and JSON. The Send functions share SetOrRemove, so a default value leaves no member behind, not
 * even one set earlier. ToServerUTCTime builds on ToDate, and ParseList in the header passes the
 * elements from MessageItems through MessageText to a record's Parse.
 */
#include "services/sync/server_utils.h"

using engine::DateTime, engine::DateTimeKind, engine::Json;

namespace {

void SetOrRemove(Json& map, std::string_view key, Json value, bool keep) {
    if (keep) {
        map.Set(key, std::move(value));
    } else {
        map.Remove(key);
    }
}

} // namespace

void ServerUtils::SendInt(Json& map, std::string_view key, int value) {
    SetOrRemove(map, key, value, value != 0);
}

void ServerUtils::SendBool(Json& map, std::string_view key, bool value) {
    SetOrRemove(map, key, value, value);
}

void ServerUtils::SendString(Json& map, std::string_view key, const std::string& value) {
    SetOrRemove(map, key, value, !value.empty());
}

std::vector<std::string> ServerUtils::ToStringList(const std::vector<std::uint64_t>& list) {
    std::vector<std::string> texts;
    for (const std::uint64_t number : list) {
        texts.push_back(std::to_string(number));
    }
    return texts;
}

Json ServerUtils::ToDict(Vector2 pos) {
    return Json::Object({{"x", engine::ToText(pos.x, "f2")}, {"y", engine::ToText(pos.y, "f2")}});
}

DateTime ServerUtils::ToDate(std::string_view text) {
    return DateTime::TryParse(text).value_or(DateTime::MinValue());
}

DateTime ServerUtils::ToServerUTCTime(std::string_view text) {
    if (text.empty()) {
        return DateTime::UnixEpoch();
    }
    try {
        // Text that is no date gives the minimum date here; the epoch below is for exceptions.
        const DateTime date = ToDate(text);
        // Only a Local date is converted; any other keeps its clock reading and is just marked as
        // UTC.
        return date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date.WithKind(DateTimeKind::Utc);
    } catch (const std::exception&) {
        return DateTime::UnixEpoch();
    }
}

Json ServerUtils::ParseMessage(const std::string& text) {
    Json message = Json::Parse(text);
    if (!message.IsObject()) {
        throw engine::JsonError("A message must be a JSON object");
    }
    return message;
}

std::string ServerUtils::MessageText(const Json& value) {
    // A string already holds its JSON, so dumping it would quote it a second time.
    return value.IsNull() || value.IsString() ? value.AsString() : value.Dump();
}

std::vector<Json> ServerUtils::MessageItems(const Json& value) {
    return value.IsString() ? Json::Parse(value.AsString()).Items() : value.Items();
}
