/*
 * Reads the written keys of a clip and turns placed values into a curve over the clip's course.
 * `ParseKeys` returns views into its text, which must outlive them. A `Keys` is filled in rising
 * order of place, then smoothed, then evaluated: `Smooth` works out slopes at the keys, and
 * `Evaluate` bends the curve by them unless the key ahead brings an ease.
 */
#include "engine/rig/keys.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Level at a peak or a rest; otherwise the harmonic mean, which cannot overshoot.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler one.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

std::vector<KeyText> ParseKeys(std::string_view text) {
    const std::vector<std::string_view> items = SplitField(text, ';');
    if (items.empty()) {
        throw std::invalid_argument("no keys");
    }
    std::vector<KeyText> keys(items.size());
    std::size_t lastPlaced = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        KeyText& key = keys[i];
        key.value = items[i];
        const std::size_t colon = key.value.find(':');
        if (colon != std::string_view::npos) {
            ParseField(Trimmed(key.value.substr(0, colon)), key.at);
            key.value = Trimmed(key.value.substr(colon + 1));
        } else if (i > 0 && i + 1 == items.size()) {
            key.at = 1;
        }
        // The last word is cut off only if it names an ease; otherwise it stays part of the value.
        if (const std::size_t space = key.value.rfind(' '); space != std::string_view::npos) {
            key.ease = ParseEnum<Ease>(key.value.substr(space + 1), true);
            key.value = key.ease ? Trimmed(key.value.substr(0, space)) : key.value;
        }
        if (colon == std::string_view::npos && i + 1 < items.size()) {
            continue;
        }
        if (key.at < keys[lastPlaced].at || key.at > 1) {
            throw std::invalid_argument("the places of keys must rise from 0 to 1");
        }
        // Two unplaced keys between places 0.2 and 0.8 land at 0.4 and 0.6.
        for (std::size_t between = lastPlaced + 1; between < i; ++between) {
            keys[between].at = Lerp(keys[lastPlaced].at, key.at,
                                    static_cast<float>(between - lastPlaced) / static_cast<float>(i - lastPlaced));
        }
        lastPlaced = i;
    }
    return keys;
}

void Keys::Smooth() {
    const auto slopeAfter = [this](std::size_t i) {
        const float span = m_keys[i + 1].at - m_keys[i].at;
        return span > 0 ? (m_keys[i + 1].value - m_keys[i].value) / span : 0;
    };
    const std::size_t count = m_keys.size();
    for (std::size_t i = 1; i + 1 < count; ++i) {
        m_keys[i].slope = SlopeBetween(slopeAfter(i - 1), slopeAfter(i));
    }
    // Keys that end where they began pass through the seam of a loop without slowing.
    if (count > 2 && m_keys.front().value == m_keys.back().value && m_keys.back().at - m_keys.front().at == 1) {
        m_keys.front().slope = m_keys.back().slope = SlopeBetween(slopeAfter(count - 2), slopeAfter(0));
    }
}

// Needs at least one key. Outside the keys the first or last value holds.
float Keys::Evaluate(float at) const {
    const Key* to = m_keys.data();
    const Key* const end = to + m_keys.size();
    while (to != end && to->at <= at) {
        ++to;
    }
    if (to == m_keys.data() || to == end) {
        return to == end ? to[-1].value : to->value;
    }
    // Here `from.at <= at < to->at`, so the span is above 0 even where keys share a place, which
    // makes a jump.
    const Key& from = to[-1];
    const float span = to->at - from.at;
    const float t = (at - from.at) / span;
    if (to->ease) {
        return LerpUnclamped(from.value, to->value, engine::Evaluate(*to->ease, t));
    }
    // The slope term is 0 at both ends of the span, so the curve meets each key exactly.
    return SmoothStep(from.value, to->value, t) + span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

// Looks at the keys alone; an ease that overshoots can carry the curve further.
float Keys::LargestMagnitude() const {
    float largest = 0;
    for (const Key& key : m_keys) {
        largest = std::max(largest, std::abs(key.value));
    }
    return largest;
}

} // namespace engine
