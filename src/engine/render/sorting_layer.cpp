/*
 * Turns layer names into indices into a list read from a text file, so that comparing two layers
 * compares their places in that file.
 */
#include "engine/render/sorting_layer.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/assets/content.h"
#include "engine/log.h"
#include "engine/values/lists.h"

namespace engine {
namespace {

const std::vector<std::string>& LayerNames() {
    // Read once, at first use; later edits to the file go unseen. Blank and `#` lines take no
    // index: a comment, "Back" and "Default" give 0 and 1.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> read;
        std::istringstream lines(content::ReadText("sorting_layers.txt").value_or("Default"));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && !line.starts_with('#')) {
                read.push_back(line);
            }
        }
        return read;
    }();
    return names;
}

int DefaultIndex() {
    static const int index = IndexOf(LayerNames(), "Default");
    return index;
}

} // namespace

SortingLayer::SortingLayer() : m_index(DefaultIndex()) {}

SortingLayer::SortingLayer(std::string_view name)
    : m_index(name.empty() ? DefaultIndex() : IndexOf(LayerNames(), name)) {
    if (m_index < 0) {
        Log::Error("There is no sorting layer \"{}\"", name);
        m_index = DefaultIndex();
    }
}

SortingLayer SortingLayer::FromField(std::string_view name) {
    // Throws where the constructor would log and fall back to the default; an empty name still
    // means the default layer.
    if (!name.empty() && !Contains(LayerNames(), name)) {
        throw std::invalid_argument("no such sorting layer");
    }
    return name;
}

const std::string& SortingLayer::Name() const {
    return LayerNames().at(m_index);
}

} // namespace engine
