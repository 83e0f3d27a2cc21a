# pelmor_library(NAME FOLDERS dir... [TOP] [DEPS ...] [SYSTEM ...]): one library per layer,
# made of every .cpp below its folders (a folder ending in "/." counts only its own files).
# DEPS are the pelmor libraries below it whose headers it includes, SYSTEM the packages.
# A library sees only its own headers and those of its dependencies: its include root
# links to its own folders alone, so an include of a higher layer does not compile.
# TOP marks the app, which may see every folder. The layers go, in order, into
# layers.txt in the build folder, which the layer check reads.
function(pelmor_library name)
  cmake_parse_arguments(ARG "TOP" "" "FOLDERS;DEPS;SYSTEM" ${ARGN})
  set(sources)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARG_FOLDERS})
    if(folder MATCHES "^(.*)/\\.$")
      file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${CMAKE_MATCH_1}/*.cpp)
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
      get_filename_component(parent ${root}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(ARG_TOP)
    set(root ${PROJECT_SOURCE_DIR}/src)
  endif()
  set(scope PUBLIC)
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} INTERFACE)  # headers only
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${root})
  target_link_libraries(${name} ${scope} ${ARG_DEPS} ${ARG_SYSTEM})
  target_compile_definitions(${name} ${scope} PELMOR_APP_DIR="${PELMOR_APP_DIR}")
  string(REPLACE ";" "," folders "${ARG_FOLDERS}")
  string(REPLACE ";" "," deps "${ARG_DEPS}")
  set(uses_sdl 0)
  if(ARG_SYSTEM MATCHES "SDL2")
    set(uses_sdl 1)
  endif()
  file(APPEND ${CMAKE_BINARY_DIR}/layers.txt "${name}|${folders}|${deps}|${uses_sdl}\n")
endfunction()

# pelmor_test_dir(NAME DIRS LIBS...): one GoogleTest binary made of every .cpp below the
# folders DIRS (a ";"-list; "dir/." takes only that folder's own files).
function(pelmor_test_dir name dirs)
  set(sources)
  foreach(dir ${dirs})
    if(dir MATCHES "^(.*)/\\.$")
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_MATCH_1}/*.cpp)
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE PELMOR_APP_DIR="${PELMOR_APP_DIR}"
    PELMOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" PELMOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
endfunction()
