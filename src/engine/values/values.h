#pragma once

// The everyday value types in one include. Json, Guid, Regex, UTF and the byte encodings have their own headers.

#include "engine/values/date_time.h"
#include "engine/values/format.h"
#include "engine/values/lists.h"
#include "engine/values/numbers.h"
#include "engine/values/ordered_map.h"
#include "engine/values/random.h"
#include "engine/values/strings.h"
