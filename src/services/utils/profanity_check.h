#pragma once

#include <string>

// Keeps offensive words out of the names that players choose.
class ProfanityCheck {
public:
    static bool IsProfane(const std::string& input);
    static void ShowNameNotAllowedModal(const std::string& input);
};
