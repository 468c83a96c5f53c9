# Compiler settings, and the functions with which each folder declares its target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(TALVEN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
set(TALVEN_BAKED_DATA "" CACHE PATH "Use the art and sound that another build baked")

# Where the baked atlas, sounds and licences lie: `data` beside the programs.
set(TALVEN_DATA_DIR ${PROJECT_BINARY_DIR}/data)
if(TALVEN_BAKED_DATA)
  file(CREATE_LINK ${TALVEN_BAKED_DATA} ${TALVEN_DATA_DIR} SYMBOLIC)
endif()

# The rules compare reals exactly, so no fused multiply-add (and never -ffast-math).
add_compile_options(-ffp-contract=off)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

if(TALVEN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# talven_library(NAME FOLDERS [libraries...]): the sources of some folders as a static library.
# FOLDERS is one folder or a quoted list of them, which may hold wildcards.
function(talven_library name folders)
  list(TRANSFORM folders APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# talven_tests(FOLDER [libraries...]): the tests of one folder as one program.
function(talven_tests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(name ${folder}_tests)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TALVEN_DATA_DIR="${TALVEN_DATA_DIR}"
                                             TALVEN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Tests are mostly assertions: optimising them costs more build time than it saves.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${ARGN})
  add_dependencies(${name} data)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
endfunction()
