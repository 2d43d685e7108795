#include "engine/async/aside.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // Before anything static goes, which the work still at it may use.
    engine::FinishWorkAside();
    return failed;
}
