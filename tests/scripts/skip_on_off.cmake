# Plays one script three times: with the frame skip on, with
# --no-frame-skip, and drawn by OpenGL (--renderer accelerated, without a
# display) instead of SDL's software renderer. The first two must leave the
# same bytes behind: screenshots, dumps, the journal and the save files.
# Skipping a frame that looks like the one on screen, and drawing a frame
# only where it changed (the skip on), must change nothing a player or the
# game could tell: with --no-frame-skip every frame is drawn whole. The OpenGL run must leave the same files,
# its screenshots alike to the blend's rounding (pictures_alike, PICTURES).
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
# The agency it starts from, as run_script.cmake finds it.
set(save ${dir}/${name}.ini)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^// save: ([A-Za-z0-9_.-]+\\.ini)$")
  set(save ${dir}/${CMAKE_MATCH_1})
endif()
foreach(mode on off accelerated)
  set(run ${WORK}/${mode})
  file(REMOVE_RECURSE ${run})
  file(MAKE_DIRECTORY ${run}/data)
  if(EXISTS ${save})
    configure_file(${save} ${run}/data/CapeworksSaveFile.ini COPYONLY)
  endif()
  set(extra "")
  if(mode STREQUAL "off")
    set(extra --no-frame-skip)
  elseif(mode STREQUAL "accelerated")
    set(extra --renderer accelerated)
  endif()
  execute_process(
    COMMAND ${GAME} --headless --script ${SCRIPT} --data-dir ${run}/data --seed 1
            --now 2026-12-22T09:00:00Z --journal ${run}/journal.txt ${extra}
    WORKING_DIRECTORY ${run}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${SCRIPT} failed in the run '${mode}' (exit code ${rc})")
  endif()
endforeach()
file(GLOB_RECURSE on_files RELATIVE ${WORK}/on ${WORK}/on/*)
foreach(other off accelerated)
  file(GLOB_RECURSE other_files RELATIVE ${WORK}/${other} ${WORK}/${other}/*)
  if(NOT on_files STREQUAL other_files)
    message(FATAL_ERROR "the runs left different files:\n  on: ${on_files}\n  ${other}: ${other_files}")
  endif()
  foreach(f ${on_files})
    if(other STREQUAL "accelerated" AND f MATCHES "\\.png$")
      execute_process(COMMAND ${PICTURES} ${WORK}/on/${f} ${WORK}/${other}/${f} RESULT_VARIABLE differ)
    else()
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/on/${f} ${WORK}/${other}/${f} RESULT_VARIABLE differ)
    endif()
    if(differ)
      message(SEND_ERROR "not the same in the runs 'on' and '${other}': ${f}")
    endif()
  endforeach()
endforeach()
