# Plays one script twice, with the frame skip on and with --no-frame-skip,
# and compares everything the two runs leave behind: screenshots, dumps,
# the journal and the save files. Skipping a frame that looks like the one
# on screen must change nothing a player or the game could tell.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
# The agency it starts from, as run_script.cmake finds it.
set(save ${dir}/${name}.ini)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^// save: ([A-Za-z0-9_.-]+\\.ini)$")
  set(save ${dir}/${CMAKE_MATCH_1})
endif()
foreach(mode on off)
  set(run ${WORK}/${mode})
  file(REMOVE_RECURSE ${run})
  file(MAKE_DIRECTORY ${run}/data)
  if(EXISTS ${save})
    configure_file(${save} ${run}/data/CapeworksSaveFile.ini COPYONLY)
  endif()
  set(extra "")
  if(mode STREQUAL "off")
    set(extra --no-frame-skip)
  endif()
  execute_process(
    COMMAND ${GAME} --headless --script ${SCRIPT} --data-dir ${run}/data --seed 1
            --now 2026-12-22T09:00:00Z --journal ${run}/journal.txt ${extra}
    WORKING_DIRECTORY ${run}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${SCRIPT} failed with the skip ${mode} (exit code ${rc})")
  endif()
endforeach()
file(GLOB_RECURSE on_files RELATIVE ${WORK}/on ${WORK}/on/*)
file(GLOB_RECURSE off_files RELATIVE ${WORK}/off ${WORK}/off/*)
if(NOT on_files STREQUAL off_files)
  message(FATAL_ERROR "the runs left different files:\n  on: ${on_files}\n  off: ${off_files}")
endif()
foreach(f ${on_files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/on/${f} ${WORK}/off/${f} RESULT_VARIABLE differ)
  if(differ)
    message(SEND_ERROR "not the same with the skip on and off: ${f}")
  endif()
endforeach()
