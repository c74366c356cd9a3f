cmake_minimum_required(VERSION 3.25)
# Makes the Debian package of the build in a scratch folder, as
# `cpack -G DEB` does, and checks what apt and its front-ends read: Depends
# name the libraries the programs link (found by dpkg-shlibdeps), each
# package once; the description's lines are continuation lines of one blank;
# the version is the program's. A package made without dpkg-shlibdeps's
# dependencies is refused and not left behind.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing: bash scripts/setup.sh installs it")
endif()
file(REMOVE_RECURSE ${SCRATCH})

function(make_package out result)
  execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH}
                          ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out} "${stdout}${stderr}" PARENT_SCOPE)
  set(${result} ${code} PARENT_SCOPE)
endfunction()

make_package(said failed -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF)
file(GLOB left ${SCRATCH}/*.deb)
if(NOT failed OR left OR NOT said MATCHES "names none of the libraries")
  message(FATAL_ERROR "a package without library dependencies was not refused (${failed}, "
                      "left: ${left}):\n${said}")
endif()

make_package(said failed)
file(GLOB deb ${SCRATCH}/*.deb)
if(failed OR NOT deb)
  message(FATAL_ERROR "cpack failed:\n${said}")
endif()
execute_process(COMMAND dpkg-deb --field ${deb} OUTPUT_VARIABLE fields)
string(REGEX MATCH "\nDepends: ([^\n]*)" _ "\n${fields}")
string(REPLACE ", " ";" depends "${CMAKE_MATCH_1}")
set(names)
foreach(entry IN LISTS depends)
  string(REGEX REPLACE " .*" "" name "${entry}")
  if(name IN_LIST names)
    message(FATAL_ERROR "Depends names ${name} twice: ${CMAKE_MATCH_1}")
  endif()
  list(APPEND names ${name})
endforeach()
foreach(needed libqt6charts6 libqt6widgets6 libqt6svg6 libc6)
  if(NOT needed IN_LIST names)
    message(FATAL_ERROR "Depends lacks ${needed}: ${names}")
  endif()
endforeach()
string(REGEX MATCH "\nDescription: [^\n]*\n(( [^\n]*\n)*)" _ "\n${fields}")
set(continued "${CMAKE_MATCH_1}")
if(NOT continued OR continued MATCHES "(^|\n)  ")
  message(FATAL_ERROR "the description's further lines are not one-blank continuations:\n${fields}")
endif()
if(NOT fields MATCHES "\nVersion: ${VERSION}\n")
  message(FATAL_ERROR "the package's version is not ${VERSION}:\n${fields}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
