# The manual pages, the desktop entry and the metainfo under their validators.
add_test(NAME doc.man_pages
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/man_pages.sh ${CMAKE_BINARY_DIR}/doc/man)
set_tests_properties(doc.man_pages PROPERTIES TIMEOUT 60)

add_test(NAME doc.desktop_entry
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/validate.sh desktop-file-validate
          ${CMAKE_SOURCE_DIR}/desktop/io.github.sternkarte.sternkarte.desktop)
add_test(NAME doc.metainfo
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/validate.sh appstreamcli validate --no-net
          ${CMAKE_SOURCE_DIR}/desktop/io.github.sternkarte.sternkarte.metainfo.xml)
# Debian's interpreter, beside which python3-pil is installed.
add_test(NAME doc.icon_as_drawn COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tools/make-icon --check)
set_tests_properties(doc.desktop_entry doc.metainfo doc.icon_as_drawn PROPERTIES TIMEOUT 60)
