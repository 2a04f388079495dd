# Link settings every Windows binary of the tree uses: self-contained
# executables that import system DLLs and msvcrt only.  The test programs
# and benchmarks use these; the shipped programs use pivara_win32_program.
function(pivara_win32_binary target)
  target_compile_options(${target} PRIVATE -Os -Wall -Wextra)
  target_link_options(${target} PRIVATE -static -static-libgcc -s)
  if(CMAKE_CXX_COMPILER_LOADED)
    target_link_options(${target} PRIVATE -static-libstdc++)
  endif()
endfunction()

# GUI programs also use the Windows subsystem.
function(pivara_win32_gui target)
  pivara_win32_binary(${target})
  target_link_options(${target} PRIVATE -mwindows)
endfunction()

# Code that goes into a shipped binary.  The i686 product runs on Windows 95,
# NT 3.51 and NT 4.0 and on the processors they ran on: 80386 instructions
# only.  C++ is used without exceptions, RTTI or guarded statics, so that it
# needs nothing of a C++ runtime.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(PIVARA_PRODUCT_ARCH -march=i386 -fno-asynchronous-unwind-tables)
  set(PIVARA_PROGRAM_ENTRY _RtStartup@0)
else()
  set(PIVARA_PRODUCT_ARCH)
  set(PIVARA_PROGRAM_ENTRY RtStartup)
endif()
function(pivara_win32_product_code target)
  target_compile_options(${target} PRIVATE -Os -Wall -Wextra -fno-stack-protector
    ${PIVARA_PRODUCT_ARCH}
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti -fno-threadsafe-statics>)
endfunction()

# A shipped GUI program: no C runtime DLL and no start-up files; the small
# runtime in runtime/ gives the entry point and the routines the code calls.
function(pivara_win32_program target)
  pivara_win32_product_code(${target})
  target_link_options(${target} PRIVATE -nostdlib -s -mwindows -Wl,-e,${PIVARA_PROGRAM_ENTRY})
  # libgcc gives the stack probe and, on i686, 64-bit division; the binary
  # check in tests/compat/ keeps what it brings in to the 386.
  target_link_libraries(${target} PRIVATE pivara_runtime gcc)
endfunction()
