#pragma once

// The templates and objects that the board objects' rules know by name.
namespace object_names {

inline constexpr const char* kUniversalEgg = "Universal_Egg"; // merges with any egg
inline constexpr const char* kWildcard = "Wildcard_4";        // merges with anything else
inline constexpr const char* kStorehouse = "Elf_house";
inline constexpr const char* kDailyChestPlinth = "DailyChestPlinth_Root";
inline constexpr const char* kPlaceholderPrefix = "Temporary_Object_";
inline constexpr const char* kUndownloadedPrefix = "NeedDownLoad_";
inline constexpr const char* kImpactParticles = "ParticleRoot_ShopBuyImpact";

} // namespace object_names
