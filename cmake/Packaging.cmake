# Release facts in one place, and what follows from them: the version header
# of both programs, the AppStream file, the man pages and the Debian package
# (scripts/package runs `cpack -G DEB` on a Release build).

set(VELMORA_MAINTAINER "Tessaly <velmora@tessaly.example>")
set(VELMORA_HOMEPAGE "https://tessaly.example/velmora")
set(VELMORA_SCREENSHOT_URL "${VELMORA_HOMEPAGE}/screenshots/main-window.png")
# The day of the release named by the project version (AppStream lists it).
set(VELMORA_RELEASE_DATE 2026-12-13)

include(GNUInstallDirs)

# The version header (velmora_version) is made in the top CMakeLists.txt,
# before the targets that show the version.
set(_gen ${PROJECT_BINARY_DIR}/generated)

# --- AppStream metadata --------------------------------------------------------
set(_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
configure_file(${_desktop}/velmora.metainfo.xml.in ${_gen}/${VELMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_gen}/${VELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# --- man pages, compressed as Debian ships them ------------------------------
set(_pages)
foreach(_page velmora.1 velmora-cli.1)
  set(_src ${PROJECT_SOURCE_DIR}/man/${_page})
  set(_out ${_gen}/man/${_page}.gz)
  add_custom_command(OUTPUT ${_out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${_gen}/man
                     COMMAND gzip -9 -n -c ${_src} > ${_out}
                     DEPENDS ${_src}
                     COMMENT "Compressing ${_page}")
  list(APPEND _pages ${_out})
endforeach()
add_custom_target(velmora_man_pages ALL DEPENDS ${_pages})
install(FILES ${_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# --- copyright and changelog, where Debian keeps them ---------------------------
set(_debian ${PROJECT_SOURCE_DIR}/resources/debian)
set(_changelog ${_gen}/changelog.Debian.gz)
add_custom_command(OUTPUT ${_changelog}
                   COMMAND gzip -9 -n -c ${_debian}/changelog > ${_changelog}
                   DEPENDS ${_debian}/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(velmora_changelog ALL DEPENDS ${_changelog})
install(FILES ${_debian}/copyright ${_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)

# --- Debian package ------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tessaly)
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the media player of Sony Ericsson phone themes")
set(CPACK_PACKAGE_DESCRIPTION "\
Velmora edits the media-player part of Sony Ericsson phone themes (.thm files):
the 21 media-player colours and the two background pictures, with live previews
of the portrait, landscape and search screens. Everything else in the theme is
kept as it was. velmora-cli does the same work from the command line.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; what the programs use without linking
# it is named here: Tahoma (the windows' font) and the .thm file type's tools.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, shared-mime-info")
# Qt's own texts in the user's language (the standard dialogs' buttons).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# No maintainer scripts: dpkg triggers of shared-mime-info, desktop-file-utils,
# the icon theme and man-db refresh their caches.
include(CPack)
