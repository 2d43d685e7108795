#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

class SaveData_Tutorial;

// A scripted tip: a short dialog that explains a part of the game.
class TomeTip {
public:
    static Shared<SaveData_Tutorial> GetSaveDataObject();

    static inline UberDictionary<std::string, Shared<TomeTip>> Tips{"Tips"};
    // From `Code` to the tip's id.
    static inline engine::OrderedMap<int, std::string> tipCodeDict;

    int Code = 0;
};
