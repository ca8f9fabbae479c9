# Configures a release build tree of the client, asking for checkout scripts, and checks that
# the option is off there and that the table module is compiled without the checkout path.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... -DC_COMPILER=... -P ReleaseScriptSourcesTest.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G Ninja -DCMAKE_BUILD_TYPE=Release
          -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_C_COMPILER=${C_COMPILER}
          -DCLIENT_TESTS=OFF -DCLIENT_BENCHMARKS=OFF -DCLIENT_SCRIPT_SOURCE_OVERRIDE=ON
  RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the release configuration failed:\n${output}")
endif()

file(STRINGS ${WORK_DIR}/CMakeCache.txt option REGEX "^CLIENT_SCRIPT_SOURCE_OVERRIDE:")
if(NOT option STREQUAL "CLIENT_SCRIPT_SOURCE_OVERRIDE:BOOL=OFF")
  message(FATAL_ERROR "a release build keeps the checkout scripts: ${option}")
endif()

file(READ ${WORK_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(table_module "")
foreach(index RANGE ${last})
  string(JSON file GET "${commands}" ${index} file)
  if(file MATCHES "/engine/app/ScriptTableModule\\.cpp$")
    string(JSON table_module GET "${commands}" ${index} command)
  endif()
endforeach()
if(table_module STREQUAL "")
  message(FATAL_ERROR "the release build does not compile ScriptTableModule.cpp")
endif()
if(table_module MATCHES "CLIENT_SCRIPT_SOURCE_OVERRIDE")
  message(FATAL_ERROR "the release build compiles the checkout path in: ${table_module}")
endif()
if(NOT table_module MATCHES "-DNDEBUG")
  message(FATAL_ERROR "the release build is compiled without NDEBUG: ${table_module}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "release build: built-in scripts only")
