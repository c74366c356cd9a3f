# Run by cpack after it made the Debian package. When dpkg-shlibdeps is
# missing, cpack quietly builds a package whose Depends name none of the
# libraries the programs are linked with: it installs, and then fails to
# start. Such a package is removed and the build fails, saying why.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(COMMAND dpkg-deb --field ${package} Depends OUTPUT_VARIABLE depends
                  RESULT_VARIABLE failed)
  # dpkg-shlibdeps names the C library of every linked program.
  if(failed OR NOT depends MATCHES "(^|, )libc6[ ,(]")
    file(REMOVE ${package})
    message(FATAL_ERROR
            "${package} names none of the libraries its programs need (Depends: ${depends}), "
            "so it was removed. dpkg-shlibdeps finds them: install dpkg-dev and file, as "
            "`bash scripts/setup.sh` does, and run cpack again.")
  endif()
endforeach()
