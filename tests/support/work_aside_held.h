#pragma once

#include "engine/async/aside.h"

#include <chrono>
#include <future>
#include <utility>
#include <vector>

// Keeps every thread that work aside is done on busy until let go, or for twenty seconds at most: what is handed out
// meanwhile waits, since those threads take their jobs in the order handed out. More jobs are held than there are
// threads.
class WorkAsideHeld {
public:
    WorkAsideHeld() {
        const std::shared_future<void> letGo = m_letGo.get_future().share();
        for (int job = 0; job < 32; ++job)
            m_held.push_back(engine::RunAside([letGo] { letGo.wait_for(std::chrono::seconds(20)); }));
    }
    WorkAsideHeld(const WorkAsideHeld&) = delete;
    WorkAsideHeld& operator=(const WorkAsideHeld&) = delete;
    ~WorkAsideHeld() { LetGo(); }

    void LetGo() {
        if (std::exchange(m_let, true))
            return;
        m_letGo.set_value();
        for (std::future<void>& held : m_held)
            held.wait();
    }

private:
    std::promise<void> m_letGo;
    std::vector<std::future<void>> m_held;
    bool m_let = false;
};
