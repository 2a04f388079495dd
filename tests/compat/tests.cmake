# The shipped binaries against the oldest systems and processors they are for.
# Only the i686 build is the product; the check reads the binaries and needs
# no Wine.  The small runtime's tables (formatter, command line) run natively
# and, under Wine, in both Windows builds.
if(PIVARA_WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_test(NAME compat.binaries
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/binaries.sh ${CMAKE_OBJDUMP}
        ${CMAKE_CURRENT_LIST_DIR}/win32_imports.tsv
        $<TARGET_FILE:pivara> $<TARGET_FILE:install_exe>
        $<TARGET_FILE:pivhook> $<TARGET_FILE:grouplink>)
  endif()
  # The runtime's tables on the objects the programs link, compiled for this
  # build's processor: on i686 the formatter's 64-bit values are 32-bit code.
  pivara_test_program(runtime_table ${CMAKE_CURRENT_LIST_DIR}/runtime_table.c)
  target_link_libraries(runtime_table PRIVATE pivara_runtime_portable)
  pivara_wine_test(runtime.table ${CMAKE_CURRENT_LIST_DIR}/wine_runtime.sh)
else()
  add_executable(runtime_test ${CMAKE_CURRENT_LIST_DIR}/runtime_test.cpp)
  target_link_libraries(runtime_test PRIVATE pivara_runtime_portable GTest::gtest_main)
  gtest_discover_tests(runtime_test TEST_PREFIX runtime.)
endif()
