# Runs one headless script in a fresh data folder; the script's own
# expect-* commands decide whether it passes. A save file next to the
# script (NAME.ini) is put in the data folder first, so a script can start
# from a prepared agency; a first line "// save: OTHER.ini" starts it from
# another script's agency instead.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(save ${dir}/${name}.ini)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^// save: ([A-Za-z0-9_.-]+\\.ini)$")
  set(save ${dir}/${CMAKE_MATCH_1})
endif()
if(EXISTS ${save})
  configure_file(${save} ${WORK}/data/CapeworksSaveFile.ini COPYONLY)
endif()
execute_process(
  COMMAND ${GAME} --headless --script ${SCRIPT} --data-dir ${WORK}/data --seed 1
          --now 2026-12-22T09:00:00Z --journal ${WORK}/journal.txt
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed with exit code ${rc}")
endif()
