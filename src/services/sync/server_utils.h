#pragma once

#include "engine/prelude.h"
#include "engine/values/json.h"

// Helpers for the JSON messages of records, and for date texts from the server.
namespace ServerUtils {

// These set the member, or remove it when the value is 0, false or empty.
void SendInt(engine::Json& map, std::string_view key, int value);
void SendBool(engine::Json& map, std::string_view key, bool value);
void SendString(engine::Json& map, std::string_view key, const std::string& value);

std::vector<std::string> ToStringList(const std::vector<std::uint64_t>& list);
// "x" and "y" as texts with two decimals.
engine::Json ToDict(Vector2 pos);

// The minimum date for text that is empty or no date.
engine::DateTime ToDate(std::string_view text);
// The Unix epoch for the empty text. A text without an offset is taken to be UTC already.
engine::DateTime ToServerUTCTime(std::string_view text);

// Throws JsonError unless the text is a JSON object.
engine::Json ParseMessage(const std::string& text);
// A nested message travels either as itself or as a string that holds its JSON; this gives the text of both.
std::string MessageText(const engine::Json& value);
// The elements of a nested JSON array; none when it is missing.
std::vector<engine::Json> MessageItems(const engine::Json& value);

// The records of a nested array of messages, without those that parse to none.
template <class Record>
std::vector<Shared<Record>> ParseList(const engine::Json& value) {
    std::vector<Shared<Record>> records;
    for (const engine::Json& item : MessageItems(value)) {
        if (Shared<Record> record = Record::Parse(MessageText(item))) {
            records.push_back(record);
        }
    }
    return records;
}

} // namespace ServerUtils
