# The Debian package: made by cpack from this build, with everything in its
# place and no lintian error or warning.
if(TARGET sternkarte AND TARGET sternkarte-batch)
  add_test(NAME package.deb_lintian
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/deb_lintian.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(package.deb_lintian PROPERTIES TIMEOUT 300)
endif()
