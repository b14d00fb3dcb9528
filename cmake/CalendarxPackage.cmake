# The Debian package (cpack -G DEB, scripts/package.sh): the installed files, the runtime
# libraries by their Debian names (dpkg-shlibdeps), the fonts the calendar is drawn in, the
# AppStream metainfo and the copyright file.
set(CALENDARX_APPSTREAM_ID "org.example.calendarx")
set(CALENDARX_DEVELOPERS "the calendarx developers")
set(CALENDARX_MAINTAINER
  "calendarx developers <maintainers@users.noreply.c-seed-311d18df.example>")
set(CALENDARX_RELEASE_DATE "2026-12-23")
set(CALENDARX_RELEASE_DATE_RFC2822 "Wed, 23 Dec 2026 00:00:00 +0000")

configure_file(${PROJECT_SOURCE_DIR}/data/calendarx.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${CALENDARX_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${CALENDARX_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# A native package's changelog, compressed as Debian's tools do it (no name, no time stamp).
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${CALENDARX_GZIP} -9nc ${PROJECT_BINARY_DIR}/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(calendarx_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
# Made with the manual page and the completion, which scripts/run.sh builds for an install.
add_dependencies(calendarx_doc_files calendarx_changelog)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calendarx)
set(CPACK_PACKAGE_VENDOR "${CALENDARX_DEVELOPERS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CALENDARX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "calendarx lays out calendars of up to 144 months in the Japanese
manner (weeks from Sunday, Sundays and the national holidays in red) and
shows each as text and as a picture, in its window or from the command
line without a display (text, PNG, SVG, PDF).")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The default font, "ＭＳ ゴシック", is drawn in IPAGothic; the designed calendars write their
# numbers and titles in DejaVu Sans and their Japanese text in IPAPGothic. Mincho, Qt's and the C
# library's own Japanese texts and Wayland are welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-ipafont-mincho, qt6-translations-l10n, libc-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb")
include(CPack)
