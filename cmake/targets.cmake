# What every target shares: the include root, the general libraries and one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE Qt6::Core Qt6::Gui nlohmann_json::nlohmann_json Threads::Threads)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

add_library(leak_suppressions OBJECT ${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.cpp)

function(_tavrin_target name)
  target_link_libraries(${name} PUBLIC common ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# tavrin_library(name dependency...): a static library of every source below the current folder but main.cpp.
function(tavrin_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  _tavrin_target(${name} ${ARGN})
endfunction()

# tavrin_program(name dependency...): the program of the current folder's main.cpp.
function(tavrin_program name)
  add_executable(${name} main.cpp)
  _tavrin_target(${name} leak_suppressions ${ARGN})
endfunction()

# tavrin_tests(name dependency... [PROPERTIES property value...]): one test program of every source below the current
# folder, whose tests have the given properties.
function(tavrin_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  _tavrin_target(${name} test_main leak_suppressions ${arg_UNPARSED_ARGUMENTS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES PROPERTIES ${arg_PROPERTIES})
endfunction()
