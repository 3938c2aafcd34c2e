# Every moment a flow script takes a screenshot of, with the live buttons'
# tap areas beside it: each flow of tests/scripts is played again with a
# `buttons` dump after each of its screenshots, then tap_areas.py judges
# the dumps (and prints the table of every tap area under a fingertip).
file(REMOVE_RECURSE ${WORK})
file(GLOB scripts ${SCRIPTS}/*.cwscript)
foreach(script ${scripts})
  get_filename_component(name ${script} NAME_WE)
  set(run ${WORK}/${name})
  file(MAKE_DIRECTORY ${run}/data)
  set(save ${SCRIPTS}/${name}.ini)
  file(STRINGS ${script} first LIMIT_COUNT 1)
  if(first MATCHES "^// save: ([A-Za-z0-9_.-]+\\.ini)$")
    set(save ${SCRIPTS}/${CMAKE_MATCH_1})
  endif()
  if(EXISTS ${save})
    configure_file(${save} ${run}/data/CapeworksSaveFile.ini COPYONLY)
  endif()
  file(STRINGS ${script} lines)
  set(flow "")
  foreach(line IN LISTS lines)
    string(APPEND flow "${line}\n")
    if(line MATCHES "^[ \t]*screenshot[ \t]+([^ \t]+)")
      string(APPEND flow "buttons ${CMAKE_MATCH_1}.buttons\n")
    endif()
  endforeach()
  file(WRITE ${run}/flow.cwscript "${flow}")
  execute_process(
    COMMAND ${GAME} --headless --script flow.cwscript --data-dir data --seed 1 --now 2026-12-22T09:00:00Z
    WORKING_DIRECTORY ${run}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the flow ${name} failed with its button dumps (exit code ${rc})")
  endif()
endforeach()
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/tap_areas.py ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a tap area is too small or overlaps another")
endif()
