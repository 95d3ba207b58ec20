# Run by CPack once the files to package are staged: Debian keeps games in usr/games, and
# the program finds its pack from there as it does from bin/ (<prefix>/share/vantor).
file(GLOB staged_roots "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(root IN LISTS staged_roots)
  set(program "${root}/usr/bin/vantor")
  if(EXISTS "${program}")
    file(MAKE_DIRECTORY "${root}/usr/games")
    file(RENAME "${program}" "${root}/usr/games/vantor")
    file(GLOB left "${root}/usr/bin/*")
    if(NOT left)
      file(REMOVE_RECURSE "${root}/usr/bin")
    endif()
  endif()
endforeach()
