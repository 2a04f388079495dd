# Start-up and main window: the switch decisions natively, the real program
# under Wine.
if(NOT PIVARA_WIN32)
  add_executable(app_switches_test ${CMAKE_CURRENT_LIST_DIR}/switches_test.cpp)
  target_link_libraries(app_switches_test PRIVATE pivara_core GTest::gtest GTest::gtest_main)
  gtest_discover_tests(app_switches_test TEST_PREFIX app.)
  if(PIVARA_FUZZ)
    # The parser is compiled in here so that the fuzzer sees its coverage.
    add_executable(app_switches_fuzz ${CMAKE_CURRENT_LIST_DIR}/switches_fuzz.cpp
      ${CMAKE_SOURCE_DIR}/app/shell/switches.cpp)
    target_include_directories(app_switches_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/app)
    target_compile_options(app_switches_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_options(app_switches_fuzz PRIVATE -fsanitize=fuzzer)
    add_test(NAME app.switches_fuzz COMMAND app_switches_fuzz -runs=200000 -max_len=1200)
  endif()
else()
  include(${CMAKE_CURRENT_LIST_DIR}/wine_tests.cmake)
endif()
