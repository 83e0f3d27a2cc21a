# Runs one media generator, then writes the list of the files it wrote below FOLDERS
# (those changed since it started, to the microsecond) to LIST, relative to the build
# folder. The build reads the list back as the generator's outputs, so a generated file
# that goes missing is made again. Everything that writes into those folders during the
# build runs in the media job pool, one at a time, so no other writes are counted.
#   cmake -DLIST=... -DBINARY_DIR=... -DFOLDERS=a|b -DCOMMAND=gen|arg|... -P RunMediaGenerator.cmake
string(REPLACE "|" ";" COMMAND "${COMMAND}")
string(REPLACE "|" ";" FOLDERS "${FOLDERS}")
# The generators are build tools. In a thread-sanitizer build they are built with the
# sanitizer too, and it reports what it cannot see inside cairo and SDL: not the game's checks.
set(ENV{TSAN_OPTIONS} "report_bugs=0")
string(TIMESTAMP started "%s%f" UTC)
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "media generator failed (${result}): ${COMMAND}")
endif()
set(written)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${folder}/*)
  foreach(file ${files})
    file(TIMESTAMP ${file} changed "%s%f" UTC)
    if(NOT changed LESS started)
      file(RELATIVE_PATH relative ${BINARY_DIR} ${file})
      list(APPEND written ${relative})
    endif()
  endforeach()
endforeach()
list(SORT written)
list(JOIN written "\n" text)
set(old "")
if(EXISTS ${LIST})
  file(READ ${LIST} old)
endif()
if(NOT old STREQUAL "${text}\n")
  file(WRITE ${LIST} "${text}\n")
endif()
