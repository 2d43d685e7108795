#pragma once

#include <functional>
#include <string>
#include <unordered_set>

// Keeps offensive words out of the names that players choose, offline. The block and allow lists are the game's
// content ("words/"), read once; the cloud holds names and chat to the same lists.
class ProfanityCheck {
public:
    // A blocked word anywhere in the name once its disguises are undone, unless it is exactly an allowed word.
    static bool IsProfane(const std::string& input);
    // Lower case, look-alike digits as letters, and only ASCII letters, digits, spaces and hyphens kept.
    static std::string GetReducedInput(const std::string& input);
    // A blocked word standing alone between spaces in a chat line.
    static bool IsLimitChat(const std::string& input);

    // Refuses the name in the small popup.
    static void ShowNameNotAllowedModal(const std::string& input);
    // Refuses it in the one-button modal, which runs `callback` when it closes.
    static void ShowNameNotAllowedModal(const std::string& input, std::function<void()> callback);

    // What the characters dropped by the reduction match.
    static const std::string NonAlphanumericReplacer;
    static const std::unordered_set<std::string>& K_BAD_NAMES();
    static const std::unordered_set<std::string>& K_SAFE_NAMES();
};
