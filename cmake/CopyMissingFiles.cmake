# cmake -DFROM=<folder> -DTO=<folder> -P CopyMissingFiles.cmake
# Copies every file of FROM that TO does not have yet, and makes every folder of FROM in TO,
# the empty ones too (the program writes into DIAGNOSTICS\ and Snapshots\ and expects them
# there); files already in TO stay as they are.
file(GLOB_RECURSE shipped LIST_DIRECTORIES true RELATIVE ${FROM} ${FROM}/*)
foreach(relative ${shipped})
  if(IS_DIRECTORY "${FROM}/${relative}")
    file(MAKE_DIRECTORY "${TO}/${relative}")
  elseif(NOT EXISTS "${TO}/${relative}")
    get_filename_component(folder "${TO}/${relative}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${FROM}/${relative}" "${TO}/${relative}")
  endif()
endforeach()
