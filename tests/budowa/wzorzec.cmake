# Writes a reference table: a copy of the same table that another build folder has
# already worked out (GOTOWY) when it is newer than the script, else by running the
# script (PYTHON SKRYPT, then ARGS, its arguments separated by blanks, and the output
# file DO).
#
#     cmake -DPYTHON=... -DSKRYPT=... -DARGS=... -DDO=... [-DGOTOWY=...] -P wzorzec.cmake
if(GOTOWY AND EXISTS "${GOTOWY}" AND "${GOTOWY}" IS_NEWER_THAN "${SKRYPT}")
  file(COPY_FILE "${GOTOWY}" "${DO}")
  return()
endif()
separate_arguments(argumenty UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${PYTHON}" "${SKRYPT}" ${argumenty} "${DO}" RESULT_VARIABLE kod)
if(NOT kod EQUAL 0)
  file(REMOVE "${DO}")
  message(FATAL_ERROR "${SKRYPT} failed (${kod})")
endif()
