# Start-up time: PIVARA.EXE until its hook is installed, against a bare Win32
# program until its window exists (bench/startup_bench.sh runs them).
if(PIVARA_WIN32)
  add_executable(startup_bare WIN32 ${CMAKE_CURRENT_LIST_DIR}/startup_bare.c)
  pivara_win32_gui(startup_bare)
  add_executable(startup_timer ${CMAKE_CURRENT_LIST_DIR}/startup_timer.c)
  pivara_win32_binary(startup_timer)
endif()
