# Installs the build into a scratch prefix and checks that everything a
# desktop needs is where the freedesktop specifications look for it, that
# the player and course file types register, and that nothing points into the source tree.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
                RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code})")
endif()
foreach(f bin/roundledger bin/rlg
          share/applications/roundledger.desktop
          share/icons/hicolor/scalable/apps/roundledger.svg
          share/icons/hicolor/16x16/apps/roundledger.png
          share/icons/hicolor/48x48/apps/roundledger.png
          share/icons/hicolor/256x256/apps/roundledger.png
          share/mime/packages/roundledger.xml
          share/metainfo/org.roundledger.Roundledger.metainfo.xml
          share/man/man1/rlg.1.gz share/man/man1/roundledger.1.gz
          share/doc/roundledger/copyright)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/bin/roundledger source_paths REGEX "${SOURCE_DIR}/")
if(source_paths)
  message(FATAL_ERROR "the installed program names the source tree: ${source_paths}")
endif()
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  execute_process(COMMAND ${UPDATE_MIME} ${PREFIX}/share/mime RESULT_VARIABLE code)
  file(READ ${PREFIX}/share/mime/globs2 globs)
  if(NOT code EQUAL 0 OR NOT globs MATCHES "application/x-roundledger-player:\\*\\.rlg"
     OR NOT globs MATCHES "application/x-roundledger-courses:coursefl\\.tps")
    message(FATAL_ERROR "the player and course file types do not register:\n${globs}")
  endif()
  file(READ ${PREFIX}/share/mime/magic magic HEX)
  if(NOT magic MATCHES "744f7053") # the record file's magic bytes
    message(FATAL_ERROR "the player file type has no magic")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
