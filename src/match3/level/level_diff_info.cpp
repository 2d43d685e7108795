/*
 * Parses a level's difficulty text into thresholds and seed lists, then deals seeds from the list
 * that the difficulty factor selects. DiffController keeps one parsed entry per level, so
 * successive calls continue through the same shuffled list. UpdateCurrSegment has to run before
 * NextSeed, because the segment starts at -1, which `at` rejects.
 */
#include "match3/level/level_diff_info.h"

#include "match3/model/config/config_reader.h"

namespace match3 {

LevelDiffInfo::LevelDiffInfo(const std::string& conf) {
    if (conf.empty()) {
        return;
    }
    const auto number = [&conf](const std::string& text) {
        if (const std::optional<int> value = engine::TryParseInt(text)) {
            return *value;
        }
        throw ConfigError("the difficulty text \"" + conf + "\" is malformed");
    };

    const std::vector<std::string> segments = engine::Split(conf, ';');
    for (const std::string& segment : segments) {
        // The last segment carries no threshold, so there is one seed list more than there are
        // thresholds, and a factor at or above all of them still has a list.
        const bool isLast = &segment == &segments.back();
        const std::vector<std::string> parts = engine::SplitN(segment, ':', isLast ? 1 : 2);
        if (!isLast) {
            m_thresholds.push_back(parts.size() > 1 ? number(parts.front()) : 0);
        }
        std::vector<int>& seeds = m_segmentSeeds.emplace_back();
        if (!segment.empty()) {
            std::ranges::transform(engine::Split(parts.back(), ','), std::back_inserter(seeds), number);
        }
    }
}

void LevelDiffInfo::UpdateCurrSegment(int diffFactor) {
    // With thresholds 3 and 6, a factor of 3 skips the 3 and stops at 6, giving segment 1; a
    // factor of 6 finds none and gives segment 2. The first match wins, so thresholds need to
    // ascend.
    const auto above = std::ranges::find_if(m_thresholds, [=](int threshold) { return threshold > diffFactor; });
    const int segment = static_cast<int>(above - m_thresholds.begin());
    // An unchanged segment keeps its place; a changed one is shuffled and starts over, even if it
    // was played before.
    if (!m_segmentSeeds.empty() && segment != m_currSegment) {
        m_currSegment = segment;
        m_currSeed = -1;
        engine::Random::Shared().Shuffle(m_segmentSeeds[segment]);
    }
}

int LevelDiffInfo::NextSeed() {
    if (m_segmentSeeds.empty()) {
        return 0;
    }
    std::vector<int>& seeds = m_segmentSeeds.at(m_currSegment);
    if (seeds.empty()) {
        throw ConfigError("a segment of the difficulty text has no seeds");
    }
    // The increment comes first, so -1 leads to index 0. With two seeds, the third call reaches 2,
    // reshuffles and returns to 0.
    if (++m_currSeed >= engine::CountOf(seeds)) {
        m_currSeed = 0;
        engine::Random::Shared().Shuffle(seeds);
    }
    return seeds[m_currSeed];
}

int DiffController::GetLevelSeed(int level, int diffFactor, const std::string& diffConf) {
    // Returning here leaves the level's own progress through its seeds untouched.
    if (debugSeed >= 0) {
        return debugSeed;
    }
    // The text is parsed only when the level has no entry yet; a different text for the same level
    // has no effect later.
    LevelDiffInfo& info = m_lvDiffInfos.try_emplace(level, diffConf).first->second;
    info.UpdateCurrSegment(diffFactor);
    return info.NextSeed();
}

} // namespace match3
