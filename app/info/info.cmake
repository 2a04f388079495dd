# Splash, About, Features and help windows: the text-swap decisions are
# portable, the windows themselves are Win32.
list(APPEND PIVARA_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/info_swaps.cpp)
if(PIVARA_WIN32)
  list(APPEND PIVARA_WIN32_SOURCES ${CMAKE_CURRENT_LIST_DIR}/info.cpp)
endif()
