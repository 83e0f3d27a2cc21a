# A generated file that goes missing is made again by the next build.
#   cmake -DBUILD=... -DFILE=... -DTARGET=... -P RegeneratesMedia.cmake
if(NOT EXISTS ${FILE})
  message(FATAL_ERROR "not generated: ${FILE}")
endif()
file(REMOVE ${FILE})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET} RESULT_VARIABLE result
                OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the build failed (${result})")
endif()
if(NOT EXISTS ${FILE})
  message(FATAL_ERROR "deleted and built again, but not made again: ${FILE}")
endif()
message(STATUS "made again: ${FILE}")
