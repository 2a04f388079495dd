# The gallery of docs/: the script that makes it, run under Wine.  The
# pictures are of the shipped build, so only the i686 tree runs it.
if(PIVARA_WIN32 AND PIVARA_ARCH STREQUAL "i686")
  pivara_wine_test(docs.gallery ${CMAKE_CURRENT_LIST_DIR}/gallery.sh)
  set_tests_properties(docs.gallery PROPERTIES TIMEOUT 900)
  pivara_wine_long_test(docs.gallery 300)
endif()
