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
endif()
