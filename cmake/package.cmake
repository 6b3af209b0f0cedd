# The Debian package: "cpack -G DEB" in a build folder makes
# sternkarte_<version>_<arch>.deb of what "cmake --install" installs, under
# /usr, with the copyright file and the changelog Debian asks for. Configure
# such a build with -DCMAKE_INSTALL_PREFIX=/usr, so that the programs know
# their data folder from the start.
set(STERNKARTE_MAINTAINER "sternkarte developers <sternkarte@users.noreply.github.com>"
  CACHE STRING "The package's maintainer, as name <address>")

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/sternkarte)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/doc/debian/changelog)
configure_file(doc/debian/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND gzip -9 -n -c ${changelog} > ${changelog}.gz
  DEPENDS ${changelog}
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz doc/debian/copyright DESTINATION ${doc_dir})
install(FILES doc/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME sternkarte)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sternkarte)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${STERNKARTE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The two font families the program maps its font names to; the libraries
# come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rotating star chart (planisphere) for any latitude")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "sternkarte draws the parts of a paper planisphere for a geographic latitude
of your choice: the star disc with stars, constellations and the date
scale, the pointer with the declination scale and the cover with the
horizon window and the hours, as BMP pictures to be printed at 300 dpi, and
a print kit, one PDF with the assembly instructions and every part at true
size. On request it draws one chart already set to a date and time.

The window program asks its questions in a small dialog; the batch tool
sternkarte-batch reads the answers from standard input, for scripts. The
program speaks German.")
include(CPack)
