#pragma once

#include "platform/common/singleton.h"

namespace match3 {

// The switch by which a level-editing tool keeps the board from playing.
class LevelEditorManager : public Qelm::Singleton<LevelEditorManager> {
public:
    inline static bool IsInLevelEditorMode = false;
};

} // namespace match3
