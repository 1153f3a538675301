# The tests and the benchmarks, which share the fixtures in tests/support.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(support STATIC ${support_sources})
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC desktop)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*_test.cpp)
add_executable(oozeholm-tests ${test_sources})
target_link_libraries(oozeholm-tests PRIVATE support driver GTest::gmock GTest::gtest_main)
include(GoogleTest)
gtest_discover_tests(oozeholm-tests DISCOVERY_MODE PRE_TEST)
add_dependencies(oozeholm-tests audio)

add_test(NAME Window.OpensTheLevelSelectByAClick
  COMMAND xvfb-run --auto-servernum ${PROJECT_SOURCE_DIR}/tests/desktop/window_test.sh ${PROJECT_BINARY_DIR})
add_test(NAME Layers.IncludesPointDownward COMMAND ${PROJECT_SOURCE_DIR}/tests/layers_test.sh)

# A table a row short or long must not build; a whole one must.
foreach(rows 2 3 4)
  add_test(NAME Tables.BuildWithOneRowForEachKey/${rows}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -DROWS=${rows}
            -I ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests/platform/tables_by_their_rows.cpp)
endforeach()
set_tests_properties(Tables.BuildWithOneRowForEachKey/2 Tables.BuildWithOneRowForEachKey/4
  PROPERTIES PASS_REGULAR_EXPRESSION "exactly one row for each of its keys")

file(GLOB benchmark_sources CONFIGURE_DEPENDS tools/benchmarks/*.cpp)
add_executable(oozeholm-bench ${benchmark_sources})
target_link_libraries(oozeholm-bench PRIVATE support benchmark::benchmark_main)
add_dependencies(oozeholm-bench audio)

add_executable(oozeholm-playtest tools/playtest.cpp)
target_link_libraries(oozeholm-playtest PRIVATE support CLI11::CLI11)
