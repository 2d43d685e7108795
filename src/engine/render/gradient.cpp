/*
 * Reads a row of colour stops from text and blends between the two around a place. `Evaluate`
 * walks the stops as written and nothing sorts them, so their places must rise along the text.
 */
#include "engine/render/gradient.h"

#include "engine/scene/fields.h"

namespace engine {

Gradient Gradient::FromField(std::string_view text) {
    const std::vector<std::string_view> items = SplitField(text, ';');
    Gradient gradient;
    for (std::string_view item : items) {
        // The second of three stops gets 1 / 2 = 0.5 unless the text gives a place; `max` keeps a
        // lone stop from dividing by zero.
        Stop stop{static_cast<float>(gradient.m_stops.size()) / std::max(static_cast<float>(items.size()) - 1, 1.0f),
                  {}};
        if (const std::size_t space = item.find(' '); space != std::string_view::npos) {
            ParseField(item.substr(0, space), stop.at);
            item.remove_prefix(item.find_first_not_of(' ', space));
        }
        ParseField(item, stop.color);
        gradient.m_stops.push_back(stop);
    }
    return gradient;
}

Color Gradient::Evaluate(float at) const {
    if (m_stops.empty()) {
        return Color::White();
    }
    for (std::size_t i = 1; i < m_stops.size(); ++i) {
        const Stop& from = m_stops[i - 1];
        const Stop& to = m_stops[i];
        if (at < to.at) {
            return Lerp(from.color, to.color, InverseLerp(from.at, to.at, at));
        }
    }
    return m_stops.back().color;
}

} // namespace engine
