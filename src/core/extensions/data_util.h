#pragma once

#include "core/extensions/enum_utils.h"
#include "engine/values/lists.h"
#include "engine/values/random.h"

#include <algorithm>
#include <string>
#include <vector>

class DataUtil {
public:
    // Shuffles the entries from `begin` to `end`, both included, so that every order of them is as likely as any
    // other, the one they had among them. An `end` past the last entry stands for the last.
    template <class T>
    static void ShuffleList(std::vector<T>& list, int begin, int end) {
        if (list.size() < 2)
            return;
        end = std::min(end, engine::CountOf(list) - 1);
        for (int i = begin; i < end; ++i)
            std::swap(list.at(i), list.at(engine::Random::Range(i, end + 1)));
    }
    template <class T>
    static void ShuffleArray(std::vector<T>& arr, int begin, int end) {
        ShuffleList(arr, begin, end);
    }

    // In any letter case. Throws std::invalid_argument.
    template <class T>
    static T ParseEnum(std::string_view value) {
        return ParseEnumList<T>(value, true);
    }
    // By name only.
    template <class T>
    static std::optional<T> GetEnum(std::string_view value, bool ignoreCase) {
        for (const T member : engine::EnumValues<T>()) {
            const std::string name = engine::EnumName(member);
            if (ignoreCase ? engine::EqualsIgnoreCase(name, value) : name == value)
                return member;
        }
        return std::nullopt;
    }
};

class DefinitionUtils {
public:
    // The zero value for an empty text. Throws std::invalid_argument for one that names nothing.
    template <class T>
    static T GetEnum(std::string_view enumName) {
        return enumName.empty() ? T() : ParseEnumList<T>(enumName);
    }
    // False when there was nothing to add.
    template <class T>
    static bool AddListOverNull(std::vector<T>& list, const std::vector<T>& add) {
        engine::AddRange(list, add);
        return !add.empty();
    }
};

class WqSecurity {
public:
    // Lower-case hexadecimal.
    static std::string Md5Sum(std::string_view strToEncrypt);
    // Upper-case hexadecimal. Throws std::runtime_error when the file cannot be read.
    static std::string Md5File(const std::string& path);
};

namespace Harrowick::Garden {

class QzRandomExtensions {
public:
    // Throws std::out_of_range for an empty list.
    template <class T>
    static T Random(const std::vector<T>& list) {
        return list.at(engine::Random::Range(0, engine::CountOf(list)));
    }
};

class RandomExtensions {
public:
    template <class T>
    static void Shuffle(engine::Random& rng, std::vector<T>& array) {
        rng.Shuffle(array);
    }
};

} // namespace Harrowick::Garden

using Harrowick::Garden::QzRandomExtensions, Harrowick::Garden::RandomExtensions;
