# Button setup, chord setup and command builder.
if(NOT PIVARA_WIN32)
  # The dialogs' rules, natively.
  add_executable(config_rules_test ${CMAKE_CURRENT_LIST_DIR}/rules_test.cpp)
  target_link_libraries(config_rules_test PRIVATE pivara_core GTest::gtest_main)
  gtest_discover_tests(config_rules_test TEST_PREFIX config.)
else()
  # Reads templates, opening states and text room of another process's dialogs.
  pivara_window_tool(pvt_dlgprobe ${CMAKE_CURRENT_LIST_DIR}/pvt_dlgprobe.c)
  target_link_libraries(pvt_dlgprobe PRIVATE gdi32 user32 kernel32)

  # The setup dialogs with the program's own code, over a stand-in main window.
  pivara_test_program(pvt_setupform ${CMAKE_CURRENT_LIST_DIR}/pvt_setupform.cpp
    ${CMAKE_SOURCE_DIR}/app/config/setup.cpp
    ${CMAKE_SOURCE_DIR}/app/config/setup_common.cpp
    ${CMAKE_SOURCE_DIR}/app/config/chords.cpp
    ${CMAKE_SOURCE_DIR}/app/config/builder.cpp
    ${CMAKE_SOURCE_DIR}/app/commands/command_form.cpp
    ${CMAKE_SOURCE_DIR}/app/commands/popup_run.cpp
    ${CMAKE_SOURCE_DIR}/app/info/info.cpp
    ${CMAKE_SOURCE_DIR}/app/shell/dialogs.cpp
    ${CMAKE_SOURCE_DIR}/app/shell/settings_win32.cpp
    ${CMAKE_SOURCE_DIR}/app/resources/pivara.rc)
  target_include_directories(pvt_setupform PRIVATE ${CMAKE_SOURCE_DIR}/app)
  target_link_libraries(pvt_setupform PRIVATE pivara_core pivhook shell32 comdlg32 advapi32 gdi32 user32 kernel32)

  set(PIVARA_CONFIG_TESTS layout assign modes unknown command locks versions builder unstored info_fit help
      control_panel)
  foreach(t ${PIVARA_CONFIG_TESTS})
    pivara_wine_test(config.${t} ${CMAKE_CURRENT_LIST_DIR}/wine_${t}.sh)
    set_property(TEST config.${t} APPEND PROPERTY ENVIRONMENT "PIVARA_SOURCE=${CMAKE_SOURCE_DIR}")
  endforeach()
endif()
