# The shipped binaries against the oldest systems and processors they are for.
# Only the i686 build is the product; the check reads the binaries and needs
# no Wine.  Natively: the small runtime's tables (formatter, command line).
if(PIVARA_WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_test(NAME compat.binaries
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/binaries.sh ${CMAKE_OBJDUMP}
        ${CMAKE_CURRENT_LIST_DIR}/win32_imports.tsv
        $<TARGET_FILE:pivara> $<TARGET_FILE:install_exe>
        $<TARGET_FILE:pivhook> $<TARGET_FILE:grouplink>)
  endif()
else()
  add_executable(runtime_test ${CMAKE_CURRENT_LIST_DIR}/runtime_test.cpp)
  target_link_libraries(runtime_test PRIVATE pivara_runtime_portable GTest::gtest_main)
  gtest_discover_tests(runtime_test TEST_PREFIX runtime.)
endif()
