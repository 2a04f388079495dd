# Splash, About, Features and help windows.
if(NOT PIVARA_WIN32)
  # The text-swap decisions, natively.
  add_executable(info_swaps_test ${CMAKE_CURRENT_LIST_DIR}/swaps_test.cpp)
  target_link_libraries(info_swaps_test PRIVATE pivara_core GTest::gtest_main)
  gtest_discover_tests(info_swaps_test TEST_PREFIX info.)
else()
  # Opens the help windows with the program's own code and resources, and
  # reads and drives the information windows of another process.
  pivara_window_tool(pvinfotest ${CMAKE_CURRENT_LIST_DIR}/pvinfotest.cpp
    ${CMAKE_SOURCE_DIR}/app/info/info.cpp
    ${CMAKE_SOURCE_DIR}/app/shell/dialogs.cpp
    ${CMAKE_SOURCE_DIR}/app/resources/pivara.rc)
  target_include_directories(pvinfotest PRIVATE ${CMAKE_SOURCE_DIR}/app)
  # Source properties belong to their directory: name the fragments the
  # resource script includes here too, so the test program's copy follows them.
  file(GLOB _info_rc_parts ${CMAKE_SOURCE_DIR}/app/resources/*.rc
    ${CMAKE_SOURCE_DIR}/app/resources/*.h ${CMAKE_SOURCE_DIR}/app/resources/*.ico)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/app/resources/pivara.rc APPEND PROPERTY
    OBJECT_DEPENDS ${_info_rc_parts})
  target_link_libraries(pvinfotest PRIVATE pivara_core comdlg32 user32 kernel32)

  pivara_wine_test(info.help ${CMAKE_CURRENT_LIST_DIR}/help.sh)
  pivara_wine_long_test(info.help 200)
  pivara_wine_test(info.splash_about ${CMAKE_CURRENT_LIST_DIR}/splash_about.sh)
endif()
