/*
 * Keeps a list of factories that features add to; Made calls those of one place, so every call
 * makes new services.
 */
#include "services/module/service_rows.h"

namespace service_rows {

namespace {

struct Row {
    Place place;
    const std::type_info* key;
    Make make;
};

std::vector<Row>& Rows() {
    // Built on first use, so that Add works from initializers that run before this file's own.
    static std::vector<Row> rows;
    return rows;
}

} // namespace

bool Add(Place place, const std::type_info& key, Make make) {
    // The address can be kept because a type_info lives until the program ends.
    Rows().push_back({place, &key, make});
    return true;
}

std::vector<ServiceLocator::Registration> Made(Place place) {
    std::vector<ServiceLocator::Registration> made;
    for (const Row& row : Rows()) {
        if (row.place == place)
            made.push_back({*row.key, row.make()});
    }
    return made;
}

} // namespace service_rows
