/*
 * Hands both calls to engine::Pending; if that returns, IsProfane answers false whatever the
 * input.
 */
#include "services/utils/profanity_check.h"

#include "engine/core/pending.h"

bool ProfanityCheck::IsProfane(const std::string&) {
    engine::Pending("social: profanity filter");
    return {};
}

void ProfanityCheck::ShowNameNotAllowedModal(const std::string&) {
    engine::Pending("social: profanity filter");
}
