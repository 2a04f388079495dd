# Splash, About, Features and help windows.
if(NOT PIVARA_WIN32)
  # The text-swap decisions, natively.
  add_executable(info_swaps_test ${CMAKE_CURRENT_LIST_DIR}/swaps_test.cpp)
  target_link_libraries(info_swaps_test PRIVATE pivara_core GTest::gtest_main)
  gtest_discover_tests(info_swaps_test TEST_PREFIX info.)
endif()
