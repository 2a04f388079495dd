# The Program Manager step.  Appends to the installer's source lists:
# INSTALL_CORE_SOURCES (portable), INSTALL_WIN32_SOURCES, and
# INSTALL_WIN32_LIBS (libraries INSTALL.EXE links).
list(APPEND INSTALL_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/group_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/group_walk.cpp)
if(PIVARA_WIN32)
  list(APPEND INSTALL_WIN32_SOURCES ${CMAKE_CURRENT_LIST_DIR}/group_step.cpp)
  list(APPEND INSTALL_WIN32_LIBS grouplink)
endif()
