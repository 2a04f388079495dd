# Hook decision cost (native tree): bench/hook_bench.sh runs it under callgrind.
if(NOT PIVARA_WIN32)
  add_executable(hook_bench
    ${CMAKE_CURRENT_LIST_DIR}/hook_bench.c
    ${CMAKE_CURRENT_LIST_DIR}/hook_bench_os.c)
  target_include_directories(hook_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(hook_bench PRIVATE pivhook_core)
endif()
