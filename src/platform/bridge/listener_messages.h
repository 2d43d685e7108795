#pragma once

#include "platform/bridge/platform_sdk_listener.h"

#include <unordered_map>

namespace Qelm {

// The listener's handlers by the name of their message. A handler throws when a field that it needs cannot be read,
// and drops unread a message that its event has nobody to tell.
using MessageHandlers = std::unordered_map<std::string_view, std::function<void(const std::string& payload)>>;

void AddGeneralMessages(MessageHandlers& handlers);
void AddPaymentMessages(MessageHandlers& handlers);
void AddAdvertMessages(MessageHandlers& handlers);
void AddGameServiceMessages(MessageHandlers& handlers);
void AddOfferMessages(MessageHandlers& handlers);

} // namespace Qelm
