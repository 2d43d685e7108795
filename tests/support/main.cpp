#include "engine/system/fresh_start.h"

#include <gmock/gmock.h>

namespace {

// Each test begins as in a process of its own, whether CTest gives it one or the whole program runs in one: what a
// test before it left (the scenes, the single instances, the clocks, the chosen folders) is gone.
class FreshStarts : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        if (std::exchange(m_anyBefore, true))
            engine::FreshStart::Begin();
    }

    bool m_anyBefore = false;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStarts);
    return RUN_ALL_TESTS();
}
