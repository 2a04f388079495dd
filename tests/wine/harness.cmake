# Tests that run the real binaries under Wine share one run (fixture "wine")
# of PIVARA_WINE_SLOTS slots, each a virtual display and a fresh prefix of its
# own; a test takes a free slot for its whole life, so "ctest -j N" runs up
# to N of them at once (see harness.sh).
set(PIVARA_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
set(PIVARA_WINE_SLOTS 3 CACHE STRING "Wine tests that may run at once, each on its own display and prefix")
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(PIVARA_ARCH x86_64)
else()
  set(PIVARA_ARCH i686)
endif()

add_test(NAME wine.start COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/harness.sh start ${PIVARA_WINE_RUN} ${PIVARA_WINE_SLOTS})
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
add_test(NAME wine.stop COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/harness.sh stop ${PIVARA_WINE_RUN})
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)

# pivara_wine_test(NAME SCRIPT [DEPENDS targets...]): a bash test script that
# sources tests/wine/lib.sh.
function(pivara_wine_test name script)
  add_test(NAME ${name} COMMAND bash ${script})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine
    TIMEOUT 600
    ENVIRONMENT "PIVARA_TEST_NAME=${name};PIVARA_RUN=${PIVARA_WINE_RUN};PIVARA_BIN=${CMAKE_BINARY_DIR}/bin;PIVARA_TOOLS=${PIVARA_TOOLS_DIR};PIVARA_ARCH=${PIVARA_ARCH};PIVARA_TESTS=${CMAKE_SOURCE_DIR}/tests")
endfunction()

# The programs that only watch and drive other processes' windows from
# outside (PIVARA_TOOLS in the scripts).  In the i686 tree they are built for
# x86_64 as well, in a tree of their own, and the tests use those: a 64-bit
# program reads and drives a 32-bit program's windows just as well, and where
# 32-bit Wine is emulated each start of a 32-bit program costs seconds.  The
# programs that load the product's code or inject into its process stay
# 32-bit and are found in PIVARA_BIN.
set(PIVARA_TOOL_PROGRAMS pvdlgdump pvt_dlgprobe dialogs_driver ist_ctl pvnotectl pvctl pvooc pvoochook pvt_keys
  pvgroupctl pvt_appctl pvinfotest)
set(PIVARA_TOOLS_DIR ${CMAKE_BINARY_DIR}/bin)
find_program(PIVARA_X86_64_GCC x86_64-w64-mingw32-gcc)
if(PIVARA_ARCH STREQUAL "i686" AND PIVARA_X86_64_GCC)
  include(ExternalProject)
  ExternalProject_Add(pivara_tools64
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/tools64
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/toolchain-x86_64-w64-mingw32.cmake
               -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${PIVARA_TOOL_PROGRAMS}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  set(PIVARA_TOOLS_DIR ${CMAKE_BINARY_DIR}/tools64/bin)
endif()

# Without the timings of an earlier run ctest starts tests in the order they
# were added; the longest Wine tests are given a cost (about their seconds in
# the emulated i686 tree) so that they start first and none is left to run
# alone at the end.
function(pivara_wine_long_test name seconds)
  set_tests_properties(${name} PROPERTIES COST ${seconds})
endfunction()

# Small Windows programs the tests drive or observe (console programs, so their
# output reaches the test script).
function(pivara_test_program name)
  add_executable(${name} ${ARGN})
  pivara_win32_binary(${name})
endfunction()

# pivara_window_tool(NAME SOURCES...): a test program that finds and waits
# for other programs' windows, with the shared finder (pvt_find.h).
function(pivara_window_tool name)
  pivara_test_program(${name} ${ARGN} ${PIVARA_TESTS_WINE_DIR}/pvt_find.c)
  target_include_directories(${name} PRIVATE ${PIVARA_TESTS_WINE_DIR})
endfunction()
set(PIVARA_TESTS_WINE_DIR ${CMAKE_CURRENT_LIST_DIR})

# pivara_served_tool(NAME): a test program whose main goes through
# PvtServeMain, so that a test can keep one process of it up and ask it
# again and again (pvt_serve.h; pv_run in lib.sh).
function(pivara_served_tool name)
  target_sources(${name} PRIVATE ${PIVARA_TESTS_WINE_DIR}/pvt_serve.c)
  target_include_directories(${name} PRIVATE ${PIVARA_TESTS_WINE_DIR})
  target_link_libraries(${name} PRIVATE ws2_32)
endfunction()

# pivara_test_library(NAME SOURCES...): a DLL the tests load into other
# programs (hooks), named NAME.dll, its __stdcall exports undecorated on i686
# so that both bitnesses find them by the same name.
function(pivara_test_library name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  pivara_win32_binary(${name})
  if(PIVARA_ARCH STREQUAL "i686")
    target_link_options(${name} PRIVATE -Wl,--kill-at)
  endif()
endfunction()

# Compares a running dialog of another process with its template and drives
# its controls (any test may use it).
pivara_window_tool(pvdlgdump ${CMAKE_CURRENT_LIST_DIR}/pvdlgdump.c)
target_link_libraries(pvdlgdump PRIVATE user32)
pivara_served_tool(pvdlgdump)
