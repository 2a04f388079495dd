# The entry point and the main window: start-up, the system menu and its
# commands, and the opener of the dialogs the menu leads to.
if(PIVARA_WIN32)
  list(APPEND PIVARA_WIN32_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwin_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwin_dialog.cpp)
endif()
