# A hero named with an emoji on a system without the colour emoji font: the
# game starts with its text font alone, takes the name, draws it with the
# fallback and says nothing about the missing font.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/share/fonts)
file(COPY ${FONT} DESTINATION ${WORK}/share/fonts)
configure_file(${SOURCE}/tests/scripts/lab_rename.ini ${WORK}/data/CapeworksSaveFile.ini COPYONLY)
# The lab's new "Roach" from tests/scripts/lab_rename.cwscript, renamed.
file(WRITE ${WORK}/emoji.cwscript [=[
wait 6s
tap-button ui 5
wait 1s
tap-button room 11
wait 2
tap-button room 15
wait 2
tap-button recruit 0
wait 2
tap-button room 16
wait 2
tap-button material 10
wait 2
tap-button room 14
wait 5s
tap-button room 20
wait 2
text "Roach 🦸"
wait 2
expect-text "Roach 🦸"
screenshot emoji_name.png
tap-button room 20
wait 10
expect-save Hero[1,0] "Roach 🦸"
]=])
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/none XDG_DATA_DIRS=${WORK}/share HOME=${WORK}/none
          ${GAME} --headless --script ${WORK}/emoji.cwscript --data-dir ${WORK}/data --seed 1
          --now 2026-12-22T09:00:00Z
  WORKING_DIRECTORY ${WORK} TIMEOUT 120 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/emoji_name.png)
  message(FATAL_ERROR "an emoji name without the emoji font failed (exit ${rc}):\n${out}${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the game was not quiet about the emoji font:\n${err}")
endif()
