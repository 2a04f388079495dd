# Start-up, single instance and the main window.  The switch decisions are
# portable; the rest binds them to Windows.
list(APPEND PIVARA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/startup_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switches_decide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switches_replace.cpp)
if(PIVARA_WIN32)
  list(APPEND PIVARA_WIN32_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_question.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwin_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwin_dialog.cpp)
endif()
