# Button setup, chord setup and the button command builder.
list(APPEND PIVARA_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/setup_rules.cpp)
if(PIVARA_WIN32)
  list(APPEND PIVARA_WIN32_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/setup_common.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/builder.cpp)
endif()
