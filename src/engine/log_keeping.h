#pragma once

#include "engine/log.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

using LogLine = std::pair<Log::Level, std::string>;

// While set, what this thread logs is kept in `lines` rather than written: a worker's lines, which the thread that
// waits for its work writes when it takes the work. Null writes them again.
void KeepLogOnThisThread(std::vector<LogLine>* lines);

} // namespace engine
