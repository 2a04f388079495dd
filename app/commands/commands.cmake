# Popup command windows, their builder and the command form it shares
# with the gesture builder: the entry and label rules are
# portable, the windows themselves are Win32.
list(APPEND PIVARA_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/popup_rules.cpp)
if(PIVARA_WIN32)
  list(APPEND PIVARA_WIN32_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/popup_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/popup_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/command_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/popup_run.cpp)
endif()
