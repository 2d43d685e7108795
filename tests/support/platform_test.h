#pragma once

#include "economy/rewards/claimed_rewards.h"
#include "social/chat/chat_module.h"
#include "support/engine_test.h"
#include "support/scratch_content.h"
#include "support/test_host.h"

// An EngineTest with the desktop host behind the bridge.
class PlatformTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    // The chat rooms that this test listened to (its own are gone by now) go with it, and so do the chat events still
    // on their way: the next test in this process starts, as in a process of its own, with no room. So do the claims
    // that its device heard and the game did not pay, where a later test's game paid them on its own device and took
    // the claim's name.
    ~PlatformTest() override {
        Qelm::Chat::ChatModuleBase::Forget();
        ClaimedRewards::Instance().Forget();
    }

    // A callback that adds its label and arguments, joined by blanks, to what was heard. Called after the test has
    // ended, as by a panel that a later test in this process closes, it does nothing.
    auto Note(std::string label) {
        return engine::Guard(&m_listening, [this, label](const auto&... arguments) {
            std::string entry = label;
            ((entry += " " + TextOf(arguments)), ...);
            m_heard.push_back(entry);
        });
    }
    // What was heard since the last call.
    Texts Heard() { return std::exchange(m_heard, {}); }

    // Scratch content as `::UseScratchContent` gives it, put in place while the device is closed: the host's cloud
    // thread reads the game's word lists from the content as it opens its store, and goes on from the folder that it
    // was started under.
    void UseScratchContent(const std::map<std::string, std::string>& files) {
        device.Stop();
        ::UseScratchContent(files);
        device.Restart();
    }

    TestHost device;

private:
    template <typename T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return EnumName(value);
        else
            return fmt::to_string(value);
    }

    Texts m_heard;
    // Goes with what the notes write to, before the engine's end of the test chooses English again, which a test that
    // listens for the language would hear.
    engine::Tracked m_listening;
};
