/*
 * Eight threads look up the same three texts over and over, and the addresses they got are
 * compared once all have finished.
 */
#include "engine/core/shared_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

namespace {

// Objects on any thread that name the same text get the same copy, and each text its own.
TEST(SharedText, EqualTextsShareOneCopyOnEveryThread) {
    constexpr int kThreads = 8;
    const std::array<std::string, 3> texts{"shared_text_test/Lookout", "shared_text_test/MainCamera",
                                           "shared_text_test/Eye"};
    // Sized before the threads start, and each writes only its own element, so no lock is needed.
    std::vector<std::array<const std::string*, 3>> found(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int round = 0; round < 200; ++round) {
                // The start shifts by thread, so different texts are asked for at once: thread 4
                // takes texts 1, 2, 0.
                for (size_t i = 0; i < texts.size(); ++i)
                    found[thread][i] = &engine::SharedText(std::string(texts[(i + thread) % texts.size()]));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int thread = 0; thread < kThreads; ++thread) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string* kept = found[thread][i];
            EXPECT_EQ(*kept, texts[(i + thread) % texts.size()]);
            // Matching this thread's lookup makes the addresses equal across all the threads.
            EXPECT_EQ(kept, &engine::SharedText(*kept));
        }
    }
    EXPECT_NE(&engine::SharedText(texts[0]), &engine::SharedText(texts[1]));
    EXPECT_EQ(&engine::SharedText(""), &engine::kNoText);
}

} // namespace
