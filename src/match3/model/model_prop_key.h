#pragma once

#include <string_view>

// The keys under which the match-3 mode posts to ModelBinder, and what each notice carries.
namespace match3::ModelPropKey {

inline constexpr std::string_view UserProps = "UserProps";
inline constexpr std::string_view LevelMoves = "LevelMoves";                       // int
inline constexpr std::string_view LevelStars = "LevelStars";                       // int
inline constexpr std::string_view LevelScore = "LevelScore";                       // int
inline constexpr std::string_view LevelTargets = "LevelTargets";                   // TargetModelChangeInfo
inline constexpr std::string_view LevelTargetsInstantly = "LevelTargetsInstantly"; // TargetModelInstantChangeInfo
inline constexpr std::string_view LevelTargetSatisfied = "LevelTargetSatisfied";   // Shared<TargetModel>
inline constexpr std::string_view SuccessfulSwitch = "SuccessfulSwitch";           // Nothing
inline constexpr std::string_view OnExitElement = "OnExitElement";                 // Shared<ElementModel>

} // namespace match3::ModelPropKey
