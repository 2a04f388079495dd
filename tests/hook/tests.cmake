# Hook library: the portable machine, ClickMode and the loads natively; the
# real PIVHOOK.DLL under Wine.
if(NOT PIVARA_WIN32)
  add_executable(hook_tests
    ${CMAKE_CURRENT_LIST_DIR}/fake_os.cpp
    ${CMAKE_CURRENT_LIST_DIR}/machine_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/double_click_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ready_worker_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/load_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/section_test.cpp)
  target_link_libraries(hook_tests PRIVATE pivhook_core GTest::gtest GTest::gtest_main)
  gtest_discover_tests(hook_tests TEST_PREFIX hook.)

  # Random message sequences: never a crash, never a stuck button or lock.
  if(PIVARA_FUZZ)
    add_executable(hook_fuzz
      ${CMAKE_CURRENT_LIST_DIR}/fake_os.cpp
      ${CMAKE_CURRENT_LIST_DIR}/step_threads.cpp
      ${CMAKE_CURRENT_LIST_DIR}/hook_fuzz.cpp)
    target_compile_options(hook_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_options(hook_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_libraries(hook_fuzz PRIVATE pivhook_core)
    add_test(NAME hook.fuzz COMMAND hook_fuzz -runs=200000 -max_total_time=20 -max_len=256 -seed=1)
    set_tests_properties(hook.fuzz PROPERTIES TIMEOUT 300)
  endif()
  return()
endif()

# Windows tree: the test programs and the scenarios under Wine.
pivara_test_program(pvhookhost ${CMAKE_CURRENT_LIST_DIR}/pvhookhost.c)
target_link_libraries(pvhookhost PRIVATE pivhook user32 kernel32)
target_include_directories(pvhookhost PRIVATE ${CMAKE_SOURCE_DIR}/hook)
pivara_test_program(pvnotectl ${CMAKE_CURRENT_LIST_DIR}/pvnotectl.c)
target_link_libraries(pvnotectl PRIVATE user32 kernel32)
pivara_served_tool(pvnotectl)
pivara_window_tool(pvctl ${CMAKE_CURRENT_LIST_DIR}/pvctl.c)
target_link_libraries(pvctl PRIVATE user32 kernel32)
pivara_served_tool(pvctl)
# The stand-in for out-of-context hook calls (see pvooc.c), in both
# bitnesses: the i686 tree's 64-bit tools tree builds the 64-bit half.
pivara_test_program(pvooc ${CMAKE_CURRENT_LIST_DIR}/pvooc.c)
pivara_test_library(pvoochook ${CMAKE_CURRENT_LIST_DIR}/pvoochook.c)
add_dependencies(pvooc pvoochook)
pivara_test_program(pvrecord ${CMAKE_CURRENT_LIST_DIR}/pvrecord.c)
target_link_options(pvrecord PRIVATE -mwindows)
pivara_test_program(pvhostile ${CMAKE_CURRENT_LIST_DIR}/pvhostile.c)
target_include_directories(pvhostile PRIVATE ${CMAKE_SOURCE_DIR}/hook)

foreach(scenario middle_click chords drag_lock commands slow_unhook swapped double_clicks menus
                 stale_hook keep_hook hostile controls)
  pivara_wine_test(hook.wine.${scenario} ${CMAKE_CURRENT_LIST_DIR}/wine_${scenario}.sh)
endforeach()
# Some fifty gestures, each checked as the user sees it: on a loaded
# machine with 32-bit programs emulated they took up to seven minutes.
pivara_wine_long_test(hook.wine.controls 150)
set_tests_properties(hook.wine.controls PROPERTIES TIMEOUT 1200)
# Fourteen rows and their references, each a program put in a state first:
# eight minutes on a loaded machine with 32-bit programs emulated.
pivara_wine_long_test(hook.wine.menus 150)
set_tests_properties(hook.wine.menus PROPERTIES TIMEOUT 1200)
# The i686 build serving 64-bit programs, its hook called out of context.
if(PIVARA_ARCH STREQUAL "i686")
  pivara_wine_test(hook.wine.controls_64 ${CMAKE_CURRENT_LIST_DIR}/wine_controls_64.sh)
  pivara_wine_long_test(hook.wine.controls_64 150)
  set_tests_properties(hook.wine.controls_64 PROPERTIES TIMEOUT 1200)
  pivara_wine_test(hook.wine.menus_64 ${CMAKE_CURRENT_LIST_DIR}/wine_menus_64.sh)
endif()

# The built DLL's exports, imports and shared section, and the main
# program's imports from it (no Wine needed).
add_test(NAME hook.dll_layout
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/dll_layout.sh ${CMAKE_OBJDUMP}
          $<TARGET_FILE:pivhook> $<TARGET_FILE:pivara>)
