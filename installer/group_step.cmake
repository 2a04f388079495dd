# The Program Manager step of the installer.  Appends to the installer's
# source lists: INSTALL_CORE_SOURCES (portable), INSTALL_WIN32_SOURCES, and
# INSTALL_WIN32_LIBS (libraries INSTALL.EXE links).
if(PIVARA_WIN32)
  list(APPEND INSTALL_WIN32_SOURCES ${CMAKE_CURRENT_LIST_DIR}/group_step.cpp)
endif()
