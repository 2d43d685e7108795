/*
 * Sends a pulse to the log and then to whoever listens, unless pulses are inactive or the type is
 * `None`.
 */
#include "engine/system/haptics.h"

#include "engine/core/enum_names.h"
#include "engine/log.h"

namespace engine {

void Haptics::Play(HapticType type) {
    if (!isActive || type == HapticType::None)
        return;
    Log::Debug("Haptic: {}", EnumName(type));
    Played().Raise(type);
}

Event<HapticType>& Haptics::Played() {
    static Event<HapticType> played;
    return played;
}

} // namespace engine
