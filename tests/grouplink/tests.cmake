# The Program Manager DDE library and the group step.
# Native tree: the command lines, the DDE commands and the walk over groups
# and items, on tables.
# Windows tree: GROUPLINK.DLL's exports (static), the library against a
# stand-in Program Manager and against Wine's own, the group step of
# INSTALL.EXE, and the dist folder end to end.
if(NOT PIVARA_WIN32)
  add_executable(group_tests
    ${CMAKE_CURRENT_LIST_DIR}/group_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/group_walk_test.cpp)
  target_link_libraries(group_tests PRIVATE install_core GTest::gtest GTest::gtest_main)
  gtest_discover_tests(group_tests TEST_PREFIX grouplink. DISCOVERY_TIMEOUT 30)

  # Random tables, answers and names: the walk always ends, no overrun.
  if(PIVARA_FUZZ)
    add_executable(group_walk_fuzz ${CMAKE_CURRENT_LIST_DIR}/group_walk_fuzz.cpp
      ${CMAKE_SOURCE_DIR}/installer/group_walk.cpp ${CMAKE_SOURCE_DIR}/installer/group_commands.cpp)
    target_include_directories(group_walk_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/installer)
    target_compile_options(group_walk_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_options(group_walk_fuzz PRIVATE -fsanitize=fuzzer)
    add_test(NAME grouplink.walk_fuzz COMMAND group_walk_fuzz -runs=30000 -max_len=8192 -seed=1)
    set_tests_properties(grouplink.walk_fuzz PROPERTIES TIMEOUT 300)
  endif()
  return()
endif()

# A stand-in Program Manager that records what it receives, and a caller
# of the library's exports.
pivara_test_program(pvprogman ${CMAKE_CURRENT_LIST_DIR}/pvprogman.c)
target_link_libraries(pvprogman PRIVATE user32)
pivara_test_program(pvlinkcall ${CMAKE_CURRENT_LIST_DIR}/pvlinkcall.c)
target_link_libraries(pvlinkcall PRIVATE grouplink user32)
pivara_test_program(pvlinklate ${CMAKE_CURRENT_LIST_DIR}/pvlinklate.c)
target_link_libraries(pvlinklate PRIVATE user32)
pivara_window_tool(pvgroupctl ${CMAKE_CURRENT_LIST_DIR}/pvgroupctl.c)
target_link_libraries(pvgroupctl PRIVATE user32)

add_test(NAME grouplink.dll_layout
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/dll_layout.sh ${CMAKE_OBJDUMP}
          $<TARGET_FILE:grouplink> $<TARGET_FILE:pvlinkcall>)

pivara_wine_test(grouplink.wine.library ${CMAKE_CURRENT_LIST_DIR}/wine_library.sh)
pivara_wine_test(grouplink.wine.explorer ${CMAKE_CURRENT_LIST_DIR}/wine_explorer.sh)
pivara_wine_test(grouplink.wine.dist ${CMAKE_CURRENT_LIST_DIR}/wine_dist.sh)
foreach(version win95 nt40 nt351)
  pivara_wine_test(grouplink.wine.group_${version} ${CMAKE_CURRENT_LIST_DIR}/wine_group_${version}.sh)
endforeach()
