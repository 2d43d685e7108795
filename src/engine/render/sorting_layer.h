#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace engine {

// One of the layers of content/sorting_layers.txt. All of a later layer is drawn over all of an earlier one.
class SortingLayer {
public:
    // The layer "Default".
    SortingLayer();
    // An unknown name is logged and gives the default layer.
    SortingLayer(std::string_view name);
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
    static SortingLayer FromField(std::string_view name);

    const std::string& Name() const;
    int Index() const { return m_index; }

    auto operator<=>(const SortingLayer&) const = default;

private:
    int m_index;
};

} // namespace engine
