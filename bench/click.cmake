# What a click costs under Wine (bench/click_bench.sh runs it by hand).
if(PIVARA_WIN32)
  add_executable(click_bench ${CMAKE_CURRENT_LIST_DIR}/click_bench.c)
  target_include_directories(click_bench PRIVATE ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(click_bench PRIVATE pivhook user32 kernel32)
  pivara_win32_binary(click_bench)
endif()
