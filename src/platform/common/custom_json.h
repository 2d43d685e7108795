#pragma once

#include "core/formats/custom_json.h"

// The framework's JSON tree follows the game's in every rule, so the two names share one implementation.
namespace Qelm {

using CustomJSON = ::CustomJSON;
using CustomJSONObject = ::CustomJSONObject;

} // namespace Qelm
