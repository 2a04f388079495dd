# Programs the start-up and main-window tests drive Pivara with, and the tests.
pivara_test_program(pvt_standin ${CMAKE_CURRENT_LIST_DIR}/pvt_standin.c)
pivara_window_tool(pvt_appctl ${CMAKE_CURRENT_LIST_DIR}/pvt_appctl.c)
pivara_test_program(pvt_strings ${CMAKE_CURRENT_LIST_DIR}/pvt_strings.c)

# The start-up question with the program's own code and texts.
pivara_test_program(pvt_question ${CMAKE_CURRENT_LIST_DIR}/pvt_question.cpp
  ${CMAKE_SOURCE_DIR}/app/shell/startup_question.cpp
  ${CMAKE_SOURCE_DIR}/app/shell/dialogs.cpp
  ${CMAKE_SOURCE_DIR}/app/resources/pivara.rc)
target_include_directories(pvt_question PRIVATE ${CMAKE_SOURCE_DIR}/app)
target_link_libraries(pvt_question PRIVATE pivara_core comdlg32 user32 gdi32)

pivara_test_library(pvt_menuhook ${CMAKE_CURRENT_LIST_DIR}/pvt_menuhook.c)

set(PIVARA_APP_TESTS handover replace sysmenu versions hook strings question dialogs watchdog)
foreach(t ${PIVARA_APP_TESTS})
  pivara_wine_test(app.${t} ${CMAKE_CURRENT_LIST_DIR}/wine_${t}.sh)
endforeach()
