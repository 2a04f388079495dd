# Popup command windows and their builder.
# Native tree: the entry and label rules, with stored data through the real
# settings store on a registry kept in memory.
# Windows tree: the real PIVARA.EXE under Wine, driven from outside.
if(NOT PIVARA_WIN32)
  add_executable(commands_rules_test
    ${CMAKE_CURRENT_LIST_DIR}/popup_rules_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/settings/memory_registry.cpp)
  target_include_directories(commands_rules_test PRIVATE
    ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/tests/settings)
  target_link_libraries(commands_rules_test PRIVATE pivara_core GTest::gtest GTest::gtest_main)
  gtest_discover_tests(commands_rules_test TEST_PREFIX commands.)

  # Random stored entries: labels and presses stay sound.
  if(PIVARA_FUZZ)
    add_executable(commands_popup_fuzz
      ${CMAKE_CURRENT_LIST_DIR}/popup_fuzz.cpp
      ${CMAKE_SOURCE_DIR}/app/commands/popup_rules.cpp
      ${CMAKE_SOURCE_DIR}/app/shell/settings_store.cpp
      ${CMAKE_SOURCE_DIR}/tests/settings/memory_registry.cpp)
    target_include_directories(commands_popup_fuzz PRIVATE
      ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/tests/settings)
    target_compile_options(commands_popup_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(commands_popup_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    add_test(NAME commands.popup_fuzz COMMAND commands_popup_fuzz -runs=200000 -max_len=1200 -seed=1)
    set_tests_properties(commands.popup_fuzz PROPERTIES TIMEOUT 300)
  endif()
else()
  include(${CMAKE_CURRENT_LIST_DIR}/wine_tests.cmake)
endif()
