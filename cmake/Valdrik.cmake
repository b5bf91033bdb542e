# One function per kind of target, so a new package or test is a few lines.

set(VALDRIK_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# Qt and the standard library headers every unit pulls in, compiled once per target.
set(VALDRIK_PCH <QtCore> <QtGui> <QtWidgets> <vector> <string> <memory> <functional>)
get_filename_component(VALDRIK_SHARED_DIR "${CMAKE_SOURCE_DIR}/../shared" ABSOLUTE)

# Sources of a folder tree, leaving out its tests/ folder.
function(valdrik_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER _src EXCLUDE REGEX "/(tests|bench)/")
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# A module package: its code compiled once as an object library, linked into the
# loadable package (a file beside the executable, loaded at run time) and into its
# own test executable, so tests need no loader.
function(valdrik_add_package name)
  valdrik_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name}_obj OBJECT ${_src})
  set_target_properties(${name}_obj PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${name}_obj PRIVATE ${VALDRIK_WARNINGS})
  target_include_directories(${name}_obj PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_obj PUBLIC Valdrik01)
  add_library(${name} MODULE $<TARGET_OBJECTS:${name}_obj>)
  target_link_libraries(${name} PRIVATE ${name}_obj)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so")
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(_tests)
      valdrik_add_test(${name}_tests ${_tests})
      target_link_libraries(${name}_tests PRIVATE ${name}_obj)
    endif()
  endif()
endfunction()

# A GoogleTest executable; every case runs as its own ctest process after the
# template company database and the private server have been made once for the
# run. The test main finds the run's folders from the executable's own place.
function(valdrik_add_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_options(${name} PRIVATE ${VALDRIK_WARNINGS})
  target_link_libraries(${name} PRIVATE Valdrik01 ValdrikTestSupport GTest::gtest GTest::gmock Qt6::Test)
  target_precompile_headers(${name} PRIVATE ${VALDRIK_PCH})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      FIXTURES_REQUIRED VALDRIK
      TIMEOUT 300)
endfunction()
