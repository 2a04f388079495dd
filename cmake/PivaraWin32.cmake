# Link settings every Windows binary of the product uses: self-contained
# executables that import system DLLs and msvcrt only.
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
