# The switches and their decisions, and the start-up question.
list(APPEND PIVARA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/startup_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switches_decide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/switches_replace.cpp)
if(PIVARA_WIN32)
  list(APPEND PIVARA_WIN32_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/startup_question.cpp)
endif()
