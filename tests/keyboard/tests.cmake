# Every dialog of PIVARA.EXE and INSTALL.EXE driven by real keystrokes
# under Wine: Esc, Enter, Tab and the Alt+letter mnemonics.
if(PIVARA_WIN32)
  pivara_window_tool(pvt_keys ${CMAKE_CURRENT_LIST_DIR}/pvt_keys.c)
  target_link_libraries(pvt_keys PRIVATE user32)
  pivara_wine_test(keyboard.dialogs ${CMAKE_CURRENT_LIST_DIR}/wine_dialogs.sh)
  # A row per dialog of both programs, several installer runs among them.
  set_tests_properties(keyboard.dialogs PROPERTIES TIMEOUT 900)
  pivara_wine_long_test(keyboard.dialogs 200)
endif()
