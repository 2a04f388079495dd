# Programs the start-up and main-window tests drive Pivara with, and the tests.
pivara_test_program(pvt_standin ${CMAKE_CURRENT_LIST_DIR}/pvt_standin.c)
pivara_test_program(pvt_appctl ${CMAKE_CURRENT_LIST_DIR}/pvt_appctl.c)

add_library(pvt_menuhook SHARED ${CMAKE_CURRENT_LIST_DIR}/pvt_menuhook.c)
set_target_properties(pvt_menuhook PROPERTIES PREFIX "" OUTPUT_NAME pvt_menuhook)
pivara_win32_binary(pvt_menuhook)
if(PIVARA_ARCH STREQUAL "i686")
  target_link_options(pvt_menuhook PRIVATE -Wl,--kill-at)
endif()

set(PIVARA_APP_TESTS handover replace sysmenu versions hook)
foreach(t ${PIVARA_APP_TESTS})
  pivara_wine_test(app.${t} ${CMAKE_CURRENT_LIST_DIR}/wine_${t}.sh)
endforeach()
