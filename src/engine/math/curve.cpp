/*
 * Builds curves from numbers, text or eases, and reads them back as smooth cubic pieces between
 * keys. Evaluate finds its piece by binary search, so the keys must stay ordered by time: the
 * constructor sorts them and AddKey inserts in place. Slopes missing from a text, or from a
 * sampled ease, are worked out from neighbouring keys before the constructor takes the list.
 */
#include "engine/math/curve.h"

#include "engine/math/ease.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kEaseSamples = 32;

// Flat at a peak or a valley, so that the curve does not swing past its keys there.
float SlopeFromNeighbours(const std::vector<Curve::Key>& keys, size_t index) {
    // At either end the key stands in for its missing neighbour, which gives a one-sided slope. A
    // lone key has no time difference and gets 0. The list must not be empty.
    const Curve::Key& before = keys[index > 0 ? index - 1 : index];
    const Curve::Key& after = keys[std::min(index + 1, keys.size() - 1)];
    const bool inner = index > 0 && index + 1 < keys.size();
    // Values 0, 1, 0 give 1 * -1, so the middle key is flat; a step level with either neighbour
    // gives 0 and is flat too.
    if (inner && (keys[index].value - before.value) * (after.value - keys[index].value) <= 0)
        return 0;
    return after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0;
}

Curve Sample(Ease ease) {
    std::vector<Curve::Key> keys;
    for (int i = 0; i <= kEaseSamples; ++i) {
        const float t = static_cast<float>(i) / kEaseSamples;
        keys.push_back({t, Evaluate(ease, t)});
    }
    // The slopes need the later neighbour, so all 33 keys must exist first.
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i].inSlope = keys[i].outSlope = SlopeFromNeighbours(keys, i);
    return Curve(std::move(keys));
}

} // namespace

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and form a step: the first ends the
    // piece before it, the last starts the piece after.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Both slopes stay 0, so the curve leaves and arrives flat: a quarter of the way in time
    // covers 0.15625 of the change in value.
    return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

Curve Curve::FromField(std::string_view text) {
    if (!text.empty() && text.find(',') == std::string_view::npos) {
        if (std::isalpha(static_cast<unsigned char>(text.front()))) {
            Ease ease{};
            ParseField(text, ease);
            return Sample(ease);
        }
        float value = 0;
        ParseField(text, value);
        return Constant(0, 1, value);
    }

    std::vector<Key> keys;
    std::vector<size_t> withoutSlope;
    for (const std::string_view keyText : SplitField(text, ';')) {
        const auto numbers = SplitField(keyText, ',');
        if (numbers.size() < 2 || numbers.size() > 4)
            throw std::invalid_argument("a key has two to four numbers");
        // Remembered by index, since the next key is not read yet and growing the vector moves the
        // keys.
        if (numbers.size() == 2)
            withoutSlope.push_back(keys.size());
        Key& key = keys.emplace_back();
        ParseField(numbers[0], key.time);
        ParseField(numbers[1], key.value);
        if (numbers.size() == 2)
            continue;
        ParseField(numbers[2], key.inSlope);
        // With three numbers the last is also the third, so one slope serves both sides.
        ParseField(numbers.back(), key.outSlope);
    }
    for (const size_t i : withoutSlope)
        keys[i].inSlope = keys[i].outSlope = SlopeFromNeighbours(keys, i);
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return 0;
    // The first key strictly later than `time`, so at a key's exact time the piece that starts
    // there is used.
    const auto after = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (after == m_keys.begin())
        return after->value;
    const Key& from = *std::prev(after);
    if (after == m_keys.end())
        return from.value;

    // Above 0 even where keys share a time, because `from` is not later than `time` and `after`
    // is.
    const float span = after->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Cubic Hermite form. Slopes are per unit of time while `t` runs over 0..1, hence the factor
    // `span`.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((1 + 2 * rest) * after->value - rest * span * after->inSlope);
}

void Curve::AddKey(Key key) {
    m_keys.insert(std::ranges::upper_bound(m_keys, key.time, {}, &Key::time), key);
}

} // namespace engine
