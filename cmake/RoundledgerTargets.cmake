# Every folder of the program (a library, or one of the two programs) is a
# layer: the include-direction test reads them with what each links
# (tests/architecture), so an include of a layer the folder does not link
# fails there even when it would compile.
function(roundledger_layer name dir)
  set_property(GLOBAL APPEND PROPERTY ROUNDLEDGER_LAYERS "${name}|${dir}")
endfunction()

# Each folder of the program is one library whose sources are the .cpp files
# in it, so adding a file to a folder needs no edit here. CONFIGURE_DEPENDS
# makes a build notice new files.
function(roundledger_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  roundledger_layer(${name} ${dir})
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder whose code has not been written yet still links.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The picture makers draw windows and report pages for the documentation.
# They are not tests: ctest leaves them out, the pictures target runs them
# (tests/CMakeLists.txt), and run any other way they fail.
set(ROUNDLEDGER_PICTURE_MAKERS "*.Screenshots:*.ContactSheet:*.FirstPagesAsPictures")

# One GoogleTest executable per tested folder; every test case is its own
# ctest entry, run headless so no display is needed.
function(roundledger_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ROUNDLEDGER_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  set_property(GLOBAL APPEND PROPERTY ROUNDLEDGER_TEST_PROGRAMS ${name})
  # The tests compare fields of packed records with EXPECT_EQ, which binds a
  # reference to them; the program's own code is checked for that.
  if(ROUNDLEDGER_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=alignment)
  endif()
  gtest_discover_tests(${name}
    TEST_FILTER "-${ROUNDLEDGER_PICTURE_MAKERS}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
