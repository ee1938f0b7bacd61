# cmake -DCOPY_SCRIPT=<CopyMissingFiles.cmake> -DWORK=<scratch folder> -P CopyMissingFilesTest.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/from/DIAGNOSTICS" "${WORK}/from/Snapshots" "${WORK}/from/Data/Empty/Deeper"
     "${WORK}/to")
file(WRITE "${WORK}/from/Data/CONTACTS.TXT" "shipped")
file(WRITE "${WORK}/from/LX600.INI" "shipped")
file(WRITE "${WORK}/to/LX600.INI" "the user's")

execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${WORK}/from -DTO=${WORK}/to -P ${COPY_SCRIPT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the copy failed: ${result}")
endif()
foreach(folder DIAGNOSTICS Snapshots Data/Empty/Deeper)
  if(NOT IS_DIRECTORY "${WORK}/to/${folder}")
    message(FATAL_ERROR "folder not made: ${folder}")
  endif()
endforeach()
file(READ "${WORK}/to/Data/CONTACTS.TXT" copied)
file(READ "${WORK}/to/LX600.INI" kept)
if(NOT copied STREQUAL "shipped" OR NOT kept STREQUAL "the user's")
  message(FATAL_ERROR "files: copied '${copied}', kept '${kept}'")
endif()
file(REMOVE_RECURSE "${WORK}")
