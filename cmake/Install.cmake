# The installed layout a Linux desktop expects: the program, its pack, the menu entry, the
# store listing and the manual page. The program finds the pack as <prefix>/share/vantor.
include(GNUInstallDirs)

set(VANTOR_MAN_PAGE ${CMAKE_BINARY_DIR}/vantor.6)
add_custom_command(OUTPUT ${VANTOR_MAN_PAGE}
  COMMAND sh -c "\"$1\" --print-man > \"$2\"" sh $<TARGET_FILE:vantor> ${VANTOR_MAN_PAGE}
  DEPENDS vantor
  COMMENT "Writing the manual page from the flag table"
  VERBATIM)
# Installed compressed, as Debian wants its manual pages and changelogs: -n leaves out the
# name and time, so the same text gives the same bytes.
set(VANTOR_MAN_PAGE_GZ ${VANTOR_MAN_PAGE}.gz)
set(VANTOR_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${VANTOR_MAN_PAGE_GZ}
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${VANTOR_MAN_PAGE} ${VANTOR_MAN_PAGE_GZ}
  DEPENDS ${VANTOR_MAN_PAGE}
  VERBATIM)
add_custom_command(OUTPUT ${VANTOR_CHANGELOG_GZ}
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${PROJECT_SOURCE_DIR}/dist/changelog
          ${VANTOR_CHANGELOG_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/changelog
  VERBATIM)
add_custom_target(vantor_man_page ALL DEPENDS ${VANTOR_MAN_PAGE_GZ} ${VANTOR_CHANGELOG_GZ})

# The icons, drawn as pixel art in dist/icon and enlarged whole pixels at a time: 16 and 48
# from the 16-pixel drawing, the others from the 32-pixel one, and an SVG of it.
set(VANTOR_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(VANTOR_ICONS)
foreach(icon "16;vantor-16;1" "48;vantor-16;3" "32;vantor;1" "64;vantor;2" "128;vantor;4"
             "256;vantor;8")
  list(GET icon 0 size)
  list(GET icon 1 source)
  list(GET icon 2 factor)
  set(out ${VANTOR_ICON_DIR}/${size}x${size}/apps/vantor.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTOR_ICON_DIR}/${size}x${size}/apps
    COMMAND vantor-pic --scale ${factor} ${PROJECT_SOURCE_DIR}/dist/icon/${source}.art ${out}
    DEPENDS vantor-pic ${PROJECT_SOURCE_DIR}/dist/icon/${source}.art
    VERBATIM)
  list(APPEND VANTOR_ICONS ${out})
endforeach()
set(VANTOR_SCALABLE_ICON ${VANTOR_ICON_DIR}/scalable/apps/vantor.svg)
add_custom_command(OUTPUT ${VANTOR_SCALABLE_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTOR_ICON_DIR}/scalable/apps
  COMMAND vantor-pic --svg ${PROJECT_SOURCE_DIR}/dist/icon/vantor.art ${VANTOR_SCALABLE_ICON}
  DEPENDS vantor-pic ${PROJECT_SOURCE_DIR}/dist/icon/vantor.art
  VERBATIM)
add_custom_target(vantor_icons ALL DEPENDS ${VANTOR_ICONS} ${VANTOR_SCALABLE_ICON})
install(DIRECTORY ${VANTOR_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

install(TARGETS vantor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VANTOR_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vantor)
install(FILES ${PROJECT_SOURCE_DIR}/dist/io.vantor.Vantor.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/io.vantor.Vantor.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VANTOR_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${VANTOR_CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: stripped, laid out as Debian's games are (cmake/PackageLayout.cmake),
# its run-time libraries found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_CONTACT "Vantor developers <developers@vantor.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling action game")
# The long description, as plain text: CPack indents it and marks the empty line.
set(CPACK_PACKAGE_DESCRIPTION "Run, jump and shoot through the stages, break each stage's core and wear its
power in the next one. A port of a handset action game to the desktop, with
its own data pack.

Plays with the keyboard, a game controller or the mouse; switches to
fullscreen with F11, keeps the pixels sharp at whole multiples of the screen
with --scale-mode integer, and saves screenshots with F12.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageLayout.cmake)
include(CPack)
