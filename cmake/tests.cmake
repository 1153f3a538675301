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
add_test(NAME Window.ShowsWhyItCannotStartInABox
  COMMAND xvfb-run --auto-servernum ${PROJECT_SOURCE_DIR}/tests/desktop/launch_box_test.sh ${PROJECT_BINARY_DIR})
# Two servers started at once by xvfb-run can take the same display number.
set_tests_properties(Window.OpensTheLevelSelectByAClick Window.ShowsWhyItCannotStartInABox
  PROPERTIES RESOURCE_LOCK x_server)
add_test(NAME Layers.IncludesPointDownward COMMAND ${PROJECT_SOURCE_DIR}/tests/layers_test.sh)
add_test(NAME CommandLines.RefuseABadFolderAndNameWhatTheyCannotWrite
  COMMAND ${PROJECT_SOURCE_DIR}/tests/tools/command_lines_test.sh ${PROJECT_BINARY_DIR})

# A table a row short or long must not build; a whole one must. Each kind is built on its own, so
# that every one of them is held to it. PerLevel's rows are the six levels.
set(table_check ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I ${PROJECT_SOURCE_DIR}/src
    ${PROJECT_SOURCE_DIR}/tests/platform/tables_by_their_rows.cpp)
set(row_mismatch "exactly one row for each of its keys")
foreach(kind_and_rows FullArray:FULL_ARRAY:3 EnumArray:ENUM_ARRAY:3 PerLevel:PER_LEVEL:6)
  string(REPLACE ":" ";" parts ${kind_and_rows})
  list(GET parts 0 kind)
  list(GET parts 1 macro)
  list(GET parts 2 whole)
  math(EXPR short "${whole} - 1")
  math(EXPR long "${whole} + 1")
  foreach(rows ${short} ${whole} ${long})
    add_test(NAME Tables.BuildWithOneRowForEachKey/${kind}/${rows}
      COMMAND ${table_check} -D${macro} -DROWS=${rows})
  endforeach()
  set_tests_properties(Tables.BuildWithOneRowForEachKey/${kind}/${short}
    Tables.BuildWithOneRowForEachKey/${kind}/${long} PROPERTIES PASS_REGULAR_EXPRESSION ${row_mismatch})
endforeach()
# A value added to an enum lengthens its list, and stops the build at a table without its row.
add_test(NAME Tables.StopAtATableWhenTheirEnumGrows
  COMMAND ${table_check} -DENUM_ARRAY -DGROWN -DROWS=3)
set_tests_properties(Tables.StopAtATableWhenTheirEnumGrows
  PROPERTIES PASS_REGULAR_EXPRESSION ${row_mismatch})
add_test(NAME Tables.ListEveryValueOfTheirEnum/3 COMMAND ${table_check} -DVALUE_LIST)
add_test(NAME Tables.ListEveryValueOfTheirEnum/4 COMMAND ${table_check} -DVALUE_LIST -DGROWN)

file(GLOB benchmark_sources CONFIGURE_DEPENDS tools/benchmarks/*.cpp)
add_executable(oozeholm-bench ${benchmark_sources})
target_link_libraries(oozeholm-bench PRIVATE support benchmark::benchmark_main)
add_dependencies(oozeholm-bench audio)

add_executable(oozeholm-playtest tools/playtest.cpp)
target_link_libraries(oozeholm-playtest PRIVATE support CLI11::CLI11)
