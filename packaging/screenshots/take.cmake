# Takes the software centres' screenshots: the tour script played from the
# agency save, its pictures written into WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
configure_file(${DIR}/agency.ini ${WORK}/data/CapeworksSaveFile.ini COPYONLY)
execute_process(
  COMMAND ${GAME} --headless --script ${DIR}/tour.cwscript --data-dir ${WORK}/data --seed 1
          --now 2026-12-22T09:00:00Z
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
file(REMOVE_RECURSE ${WORK}/data)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot tour failed with exit code ${rc}")
endif()
