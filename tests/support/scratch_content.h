#pragma once

#include "engine/assets/content.h"
#include "engine/render/sorting_layer.h"
#include "engine/rig/rig_data.h"
#include "engine/system/application.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

// Replaces the baked content by these files (path to text) until the test ends. Call it before anything has been
// loaded. Each is a folder of its own, so that what the engine knows of a folder's files, such as the index of its
// texts, is never that of another test's scratch content.
inline void UseScratchContent(const std::map<std::string, std::string>& files) {
    // The sorting layers and the catalogue of rigs are read once a process, from the content of whatever first asks
    // for them: the baked content holds them, where a later game's templates would find only the default layer and no
    // rig of scratch content that has none.
    (void)engine::SortingLayer();
    engine::RigData::AddText("scratch/none", "<Rigs/>");
    static int made = 0;
    const std::filesystem::path root = engine::Application::DataFolder() / ("content" + std::to_string(++made));
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    engine::content::SetRoot(root);
}

// Whether an earlier test ran in this process, which may have read the baked languages: these are read once a process,
// so that scratch content cannot stand in for them after it.
inline bool LanguagesMayHaveBeenRead() {
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < run.total_test_suite_count(); ++suite) {
        const testing::TestSuite& tests = *run.GetTestSuite(suite);
        for (int test = 0; test < tests.total_test_count(); ++test) {
            const testing::TestInfo& info = *tests.GetTestInfo(test);
            if (&info != run.current_test_info() && info.result()->start_timestamp() != 0)
                return true;
        }
    }
    return false;
}

// Whether the languages of a test's scratch content would be shared: read once a process, they would be those of an
// earlier test, or stay in place of the baked ones for the tests after it in this process, whose games would then find
// none of their terms.
inline bool LanguagesAreShared() {
    return LanguagesMayHaveBeenRead() || testing::UnitTest::GetInstance()->test_to_run_count() > 1;
}
