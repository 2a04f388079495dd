# Programs the popup window tests use, and the tests.
# A program an entry starts, telling how it was started.
add_executable(pvt_launched WIN32 ${CMAKE_CURRENT_LIST_DIR}/pvt_launched.c)
pivara_win32_gui(pvt_launched)

# Records the system commands the main window takes from its queue.
pivara_test_library(pvt_syscmdhook ${CMAKE_CURRENT_LIST_DIR}/pvt_syscmdhook.c)
pivara_window_tool(pvt_syscmd ${CMAKE_CURRENT_LIST_DIR}/pvt_syscmd.c)

set(PIVARA_COMMANDS_TESTS open entries enter predefined bad)
foreach(t ${PIVARA_COMMANDS_TESTS})
  pivara_wine_test(commands.${t} ${CMAKE_CURRENT_LIST_DIR}/wine_${t}.sh)
endforeach()
pivara_wine_long_test(commands.open 150)

# Reads the hook library's shared record from outside (bench/popup_soak.sh).
pivara_test_program(pvt_hookstate ${CMAKE_CURRENT_LIST_DIR}/pvt_hookstate.c)
