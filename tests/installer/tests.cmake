# The installer.
# Native tree: the script reader on tables of small scripts, its fuzz
# target, and the arithmetic and joins of the installer.
# Windows tree: the real INSTALL.EXE under Wine, driven as a user would.
if(NOT PIVARA_WIN32)
  add_executable(installer_tests
    ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logic_test.cpp)
  target_include_directories(installer_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(installer_tests PRIVATE install_core GTest::gtest GTest::gtest_main)
  gtest_discover_tests(installer_tests TEST_PREFIX installer. DISCOVERY_TIMEOUT 30)

  if(PIVARA_FUZZ)
    # The reader is compiled in here so that the fuzzer sees its coverage.
    add_executable(installer_script_fuzz ${CMAKE_CURRENT_LIST_DIR}/script_fuzz.cpp
      ${CMAKE_SOURCE_DIR}/installer/script.cpp ${CMAKE_SOURCE_DIR}/installer/install_logic.cpp
      ${CMAKE_SOURCE_DIR}/installer/remove_list.cpp)
    target_include_directories(installer_script_fuzz PRIVATE ${CMAKE_CURRENT_LIST_DIR}
      ${CMAKE_SOURCE_DIR}/installer)
    target_compile_options(installer_script_fuzz PRIVATE -fsanitize=fuzzer)
    target_link_options(installer_script_fuzz PRIVATE -fsanitize=fuzzer)
    # A working copy of the seeds: the fuzzer adds what it finds to its corpus.
    file(COPY ${CMAKE_CURRENT_LIST_DIR}/fuzz_seeds/ DESTINATION ${CMAKE_BINARY_DIR}/installer_fuzz_corpus)
    add_test(NAME installer.script_fuzz COMMAND installer_script_fuzz -runs=20000 -max_len=4096 -seed=1
      -dict=${CMAKE_CURRENT_LIST_DIR}/script.dict ${CMAKE_BINARY_DIR}/installer_fuzz_corpus)
    set_tests_properties(installer.script_fuzz PROPERTIES TIMEOUT 300)
  endif()
endif()

if(PIVARA_WIN32)
  add_test(NAME installer.exe_layout
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/exe_layout.sh ${CMAKE_OBJDUMP}
      $<TARGET_FILE:install_exe> ${CMAKE_BINARY_DIR}/bin/GROUPLINK.DLL)
  # The dist's floppy and CD images, read back (no Wine).
  add_test(NAME installer.dist_images
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/dist_images.sh ${CMAKE_BINARY_DIR}/dist)

  pivara_window_tool(ist_ctl ${CMAKE_CURRENT_LIST_DIR}/ist_ctl.c)
  target_link_libraries(ist_ctl PRIVATE user32)
  pivara_served_tool(ist_ctl)
  pivara_test_program(ist_mark ${CMAKE_CURRENT_LIST_DIR}/ist_mark.c)

  set(PIVARA_INSTALLER_TESTS silent interactive versions stops copy_failures limits destination handover dialogs keys refusals fit double_byte media remove)
  foreach(t ${PIVARA_INSTALLER_TESTS})
    pivara_wine_test(installer.${t} ${CMAKE_CURRENT_LIST_DIR}/wine_${t}.sh)
  endforeach()
  foreach(t copy_failures limits refusals keys)
    pivara_wine_long_test(installer.${t} 150)
  endforeach()
endif()
