# Settings store and dialog routines.
# Native tree: the store's rules against a registry kept in memory, the
# placement arithmetic and the chooser's filter lists.
# Windows tree: test programs and scripts that run them under Wine against
# the real registry and the real file chooser.
set(PIVARA_SETTINGS_APP ${CMAKE_SOURCE_DIR}/app)
if(NOT PIVARA_WIN32)
  add_executable(settings_tests
    ${PIVARA_SETTINGS_APP}/shell/settings_store.cpp
    ${PIVARA_SETTINGS_APP}/shell/dialogs_place.cpp
    ${PIVARA_SETTINGS_APP}/shell/dialogs_filter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memory_registry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs_logic_test.cpp)
  target_include_directories(settings_tests PRIVATE ${PIVARA_SETTINGS_APP})
  target_link_libraries(settings_tests PRIVATE GTest::gtest GTest::gtest_main)
  gtest_discover_tests(settings_tests TEST_PREFIX settings. DISCOVERY_TIMEOUT 30)

  # Random stored data: no overrun, no unterminated text, and a save and
  # load back of whatever a load gave changes nothing.
  if(PIVARA_FUZZ)
    add_executable(settings_fuzz
      ${PIVARA_SETTINGS_APP}/shell/settings_store.cpp
      ${CMAKE_CURRENT_LIST_DIR}/memory_registry.cpp
      ${CMAKE_CURRENT_LIST_DIR}/settings_fuzz.cpp)
    target_include_directories(settings_fuzz PRIVATE ${PIVARA_SETTINGS_APP})
    target_compile_options(settings_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_options(settings_fuzz PRIVATE -fsanitize=fuzzer)
    add_test(NAME settings.fuzz COMMAND settings_fuzz -runs=4000 -max_len=1024 -seed=1)
    set_tests_properties(settings.fuzz PROPERTIES TIMEOUT 300)
  endif()
endif()

if(PIVARA_WIN32)
  pivara_test_program(settings_probe
    ${CMAKE_CURRENT_LIST_DIR}/settings_probe.cpp
    ${PIVARA_SETTINGS_APP}/shell/settings_store.cpp
    ${PIVARA_SETTINGS_APP}/shell/settings_win32.cpp)
  target_include_directories(settings_probe PRIVATE ${PIVARA_SETTINGS_APP})
  target_link_libraries(settings_probe PRIVATE advapi32)

  pivara_test_program(dialogs_probe
    ${CMAKE_CURRENT_LIST_DIR}/dialogs_probe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs_probe.rc
    ${PIVARA_SETTINGS_APP}/shell/dialogs.cpp
    ${PIVARA_SETTINGS_APP}/shell/dialogs_place.cpp
    ${PIVARA_SETTINGS_APP}/shell/dialogs_filter.cpp)
  target_include_directories(dialogs_probe PRIVATE ${PIVARA_SETTINGS_APP} ${PIVARA_SETTINGS_APP}/resources)
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/dialogs_probe.rc APPEND PROPERTY OBJECT_DEPENDS
    ${PIVARA_SETTINGS_APP}/resources/dialog_strings.rc ${PIVARA_SETTINGS_APP}/resources/resource.h)
  target_link_libraries(dialogs_probe PRIVATE user32 gdi32)

  pivara_window_tool(dialogs_driver ${CMAKE_CURRENT_LIST_DIR}/dialogs_driver.cpp)
  target_link_libraries(dialogs_driver PRIVATE ole32 uuid shell32 user32)

  pivara_wine_test(settings.registry ${CMAKE_CURRENT_LIST_DIR}/settings_registry.sh)
  pivara_wine_test(settings.dialogs ${CMAKE_CURRENT_LIST_DIR}/dialogs_routines.sh)
endif()
