# The manual pages, the desktop entry and the metainfo under their validators.
add_test(NAME doc.man_pages
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/man_pages.sh ${CMAKE_BINARY_DIR}/doc/man)
set_tests_properties(doc.man_pages PROPERTIES TIMEOUT 60)
