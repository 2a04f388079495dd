# The resource script and the fragments it includes.
if(PIVARA_WIN32)
  list(APPEND PIVARA_WIN32_SOURCES ${CMAKE_CURRENT_LIST_DIR}/pivara.rc)
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/pivara.rc APPEND PROPERTY OBJECT_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/resource.h
    ${CMAKE_CURRENT_LIST_DIR}/shell_strings.rc
    ${CMAKE_CURRENT_LIST_DIR}/dialog_strings.rc
    ${CMAKE_CURRENT_LIST_DIR}/info_windows.rc
    ${CMAKE_CURRENT_LIST_DIR}/builder_template.rc
    ${CMAKE_CURRENT_LIST_DIR}/command_windows.rc
    ${CMAKE_CURRENT_LIST_DIR}/setup_dialogs.rc
    ${CMAKE_CURRENT_LIST_DIR}/icons.rc
    ${CMAKE_CURRENT_LIST_DIR}/pivara.ico
    ${CMAKE_CURRENT_LIST_DIR}/decor115.ico
    ${CMAKE_CURRENT_LIST_DIR}/decor116.ico)
endif()
