#pragma once

// The friends' cloud functions, shared between their table and the chat's help functions.

#include "cloud/operations.h"

namespace cloud {

// A function's parameters with the call around them.
struct FunctionCall {
    Call& call;
    const engine::Json& params;

    std::string Text(std::string_view key, std::size_t maxLength = 256) const;
    std::int64_t Integer(std::string_view key, std::int64_t min, std::int64_t max) const;
};

// {"result": "ok"} with the rest of a function's answer.
engine::Json Ok(engine::Json data = {});

// The players' profiles that the functions keep: "social-init" makes one.
void EnsurePlayer(Call& call);
engine::Json PersonRecord(Store& store, const std::string& account);
std::string NameOf(Store& store, const std::string& account);

engine::Json AddHelps(FunctionCall& function);
engine::Json ClaimHelps(FunctionCall& function);

} // namespace cloud
