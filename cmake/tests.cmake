# One test program. CTest lists its cases when it runs, and gives each a process of its own.

find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*_test.cpp tests/support/*.cpp)
list(REMOVE_DUPLICATES test_sources)

add_executable(fernhollow_tests ${test_sources})
target_include_directories(fernhollow_tests PRIVATE tests)
target_link_libraries(fernhollow_tests PRIVATE fernhollow_test_options fernhollow_everything GTest::gmock)

gtest_discover_tests(fernhollow_tests
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES TIMEOUT 300)
