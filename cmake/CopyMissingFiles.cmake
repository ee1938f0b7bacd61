# cmake -DFROM=<folder> -DTO=<folder> -P CopyMissingFiles.cmake
# Copies every file of FROM that TO does not have yet; files already in TO stay as they are.
file(GLOB_RECURSE shipped RELATIVE ${FROM} ${FROM}/*)
foreach(relative ${shipped})
  if(NOT EXISTS "${TO}/${relative}")
    get_filename_component(folder "${TO}/${relative}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${FROM}/${relative}" "${TO}/${relative}")
  endif()
endforeach()
