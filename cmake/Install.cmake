# The installed layout a Linux desktop expects: the program, its pack, the menu entry, the
# store listing and the manual page. The program finds the pack as <prefix>/share/vantor.
include(GNUInstallDirs)

set(VANTOR_MAN_PAGE ${CMAKE_BINARY_DIR}/vantor.6)
add_custom_command(OUTPUT ${VANTOR_MAN_PAGE}
  COMMAND sh -c "\"$1\" --print-man > \"$2\"" sh $<TARGET_FILE:vantor> ${VANTOR_MAN_PAGE}
  DEPENDS vantor
  COMMENT "Writing the manual page from the flag table"
  VERBATIM)
add_custom_target(vantor_man_page ALL DEPENDS ${VANTOR_MAN_PAGE})

install(TARGETS vantor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VANTOR_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vantor)
install(FILES ${PROJECT_SOURCE_DIR}/dist/vantor.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/io.vantor.Vantor.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VANTOR_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_CONTACT "Vantor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Side-scrolling action game")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
