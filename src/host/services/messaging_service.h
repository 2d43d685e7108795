#pragma once

#include "engine/values/json.h"
#include "host/storage/key_value_store.h"

#include <vector>

namespace host {

class Bridge;

// A phone's in-app messaging delivers the campaigns that its operators schedule; on the desktop the campaigns are
// content (`host_messages.json`). Each is sent to the game as "onInAppMessageDisplayed" once its time has come:
// `after_hours` after this device first started the game and, when it has `every_days`, again each such period, each
// round under an id of its own. A round that fell due while the game was closed arrives as it starts; rounds missed
// in between are not made up.
class MessagingService {
public:
    MessagingService(Bridge& bridge, KeyValueStore::Section& device);

    // Sends each campaign whose round has come and has not been sent; once a frame.
    void Poll();

private:
    struct Campaign {
        std::string id;
        double afterHours = 0;
        double everyDays = 0; // 0: once
        engine::Json message;
    };

    // The round of `campaign` due by now, counted from 1; 0 while its first is still to come.
    std::int64_t DueRound(const Campaign& campaign, std::int64_t now) const;

    Bridge& m_bridge;
    KeyValueStore::Section& m_device;
    std::vector<Campaign> m_campaigns;
    std::int64_t m_firstStart = 0; // Unix seconds
};

} // namespace host
