# Settings store and the dialog and message routines every window shares.
list(APPEND PIVARA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settings_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_place.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_filter.cpp)
if(PIVARA_WIN32)
  list(APPEND PIVARA_WIN32_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/settings_win32.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs.cpp)
endif()
