/*
 * Works out from the clock which round of each campaign is due and sends it over the bridge once.
 * The constructor loads the campaigns and fixes the first start; Poll then compares the due round
 * with the last one sent. Both the first start and the sent rounds are kept in the device's
 * section, so they carry over between runs.
 */
#include "host/services/messaging_service.h"

#include "engine/assets/content.h"
#include "engine/log.h"
#include "engine/values/date_time.h"
#include "host/bridge.h"

#include <cmath>

namespace host {
namespace {

using engine::Json;

constexpr auto kFirstStartKey = "messaging/first_start";
constexpr auto kSentPrefix = "messaging/sent/";
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;

std::int64_t NowSeconds() {
    return engine::DateTimeOffset::UtcNow().ToUnixTimeSeconds();
}

} // namespace

MessagingService::MessagingService(Bridge& bridge, KeyValueStore::Section& device)
    : m_bridge(bridge), m_device(device) {
    const std::optional<Json> table =
        Json::TryParse(engine::content::ReadText("host_messages.json").value_or("{\"campaigns\": []}"));
    if (table && table->IsObject()) {
        for (const Json& row : (*table)["campaigns"].Items()) {
            Campaign campaign{row.GetString("id"), row.GetDouble("after_hours"), row.GetDouble("every_days"),
                              row["message"]};
            // A bad row is skipped and the others still load. The id is required because it forms
            // the key that the sent round is stored under.
            if (campaign.id.empty() || !campaign.message.IsObject())
                engine::Log::Warning("[host] host_messages.json: a campaign needs an id and a message");
            else
                m_campaigns.push_back(std::move(campaign));
        }
    }
    m_firstStart = m_device.Get<std::int64_t>(kFirstStartKey, 0);
    // 0 stands for a device that has not started the game before.
    if (m_firstStart == 0) {
        m_firstStart = NowSeconds();
        m_device.Set(kFirstStartKey, m_firstStart);
    }
}

std::int64_t MessagingService::DueRound(const Campaign& campaign, std::int64_t now) const {
    const double since = static_cast<double>(now - m_firstStart) - campaign.afterHours * kSecondsPerHour;
    if (since < 0)
        return 0;
    if (campaign.everyDays <= 0)
        return 1;
    // With after_hours 24 and every_days 7, 20 days after the first start `since` is 19 days; 19 /
    // 7 rounds down to 2, so round 3 is due.
    return 1 + static_cast<std::int64_t>(std::floor(since / (campaign.everyDays * kSecondsPerDay)));
}

void MessagingService::Poll() {
    const std::int64_t now = NowSeconds();
    for (const Campaign& campaign : m_campaigns) {
        const std::int64_t round = DueRound(campaign, now);
        const std::string sentKey = kSentPrefix + campaign.id;
        // If round 1 was sent and 3 is due, only 3 goes out. A clock set back gives a lower round
        // and sends nothing.
        if (round <= m_device.Get<std::int64_t>(sentKey, 0))
            continue;
        m_device.Set(sentKey, round);
        Json message = campaign.message;
        // Set on a copy, since the campaign serves later rounds too. Round 3 of a repeating "gift"
        // goes out as "gift_3", a single one as "gift".
        message.Set("id", campaign.everyDays > 0 ? campaign.id + "_" + std::to_string(round) : campaign.id);
        m_bridge.Send("onInAppMessageDisplayed", message.Dump());
    }
}

} // namespace host
