#pragma once

#include "cloud/store.h"

#include <cstdint>
#include <string>

namespace cloud {

// What the people who run the cloud do by command: send mail, make reward codes, ban and pardon players. Each takes
// effect at once for the games that are running. Every function throws std::runtime_error, worded for the operator,
// when it cannot do what it was asked.
namespace operators {

struct Mail {
    std::string to; // a player's tag; empty for everyone
    std::string title;
    std::string content;
    std::string rewards; // the reward text form, "name,count;name,count"; empty for a letter with nothing to claim
    int days = 0;        // how long it may be claimed; 0 for ever
};

std::int64_t SendMail(Store& store, const Mail& mail, std::int64_t now);

struct Code {
    std::string code;
    std::string rewards;
    int uses = -1; // how many players may redeem it; -1 for any number
    int days = 0;  // how long it may be redeemed; 0 for ever
};

void AddCode(Store& store, const Code& code, std::int64_t now);

// A banned player's game is told, their messages leave the rooms, and their calls are refused from then on.
void Ban(Store& store, const std::string& tag, const std::string& reason, std::int64_t now);
void Pardon(Store& store, const std::string& tag);

// One line for each mail or code, for the operator to read.
std::vector<std::string> ListMails(Store& store);
std::vector<std::string> ListCodes(Store& store);

// True when the text reads as rewards: "name,count" pieces joined by ";", each count a whole number above 0.
bool IsRewardText(const std::string& text);

} // namespace operators
} // namespace cloud
