#pragma once

// The addresses of shared templates.
struct AppResourceConstant {
    static constexpr auto AddressablePrefab_AudioManager = "AudioManager";
};
