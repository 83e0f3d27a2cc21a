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
  string(REPLACE ";" "," dir_list "${dirs}")
  string(REPLACE ";" "," lib_list "${ARGN}")
  file(APPEND ${CMAKE_BINARY_DIR}/layers.txt "test:${name}|${dir_list}|${lib_list}|\n")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 300)
endfunction()

# pelmor_media(NAME COMMAND cmd args... [DEPENDS ...]): a target NAME that runs a media
# generator (the command names it as $<TARGET_FILE:...>), which writes into the app
# folder, the sample folder or the preview folder. The files it wrote there last time (its
# list, kept in the build folder) are the command's outputs: deleting one and building
# again makes it anew. A run that writes another set of files has the next build read the
# new list. Previews are for looking at and are not counted.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS pelmor_media=1)
function(pelmor_media name)
  cmake_parse_arguments(ARG "" "" "COMMAND;DEPENDS" ${ARGN})
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}.outputs)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  set(outputs)
  if(EXISTS ${list})
    file(STRINGS ${list} relatives)
    foreach(relative ${relatives})
      list(APPEND outputs ${CMAKE_BINARY_DIR}/${relative})
    endforeach()
  endif()
  if(NOT EXISTS ${list})
    file(WRITE ${list} "")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  # Lists go to the script joined with "|".
  string(REPLACE ";" "|" command "${ARG_COMMAND}")
  set(folders "${PELMOR_APP_DIR}|${CMAKE_BINARY_DIR}/sample")
  add_custom_command(OUTPUT ${stamp}
    BYPRODUCTS ${outputs}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DBINARY_DIR=${CMAKE_BINARY_DIR} "-DFOLDERS=${folders}"
            "-DCOMMAND=${command}" -P ${PROJECT_SOURCE_DIR}/cmake/RunMediaGenerator.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${ARG_DEPENDS} ${PROJECT_SOURCE_DIR}/cmake/RunMediaGenerator.cmake
    JOB_POOL pelmor_media
    COMMENT "Generating ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
