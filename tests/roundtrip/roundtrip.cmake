# A save written by the scripted mode loads back to the same state: play,
# save, start again from that file, save again, and compare.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/one ${WORK}/two)
configure_file(${DIR}/start.ini ${WORK}/one/CapeworksSaveFile.ini COPYONLY)
execute_process(COMMAND ${GAME} --headless --script ${DIR}/play.cwscript --data-dir ${WORK}/one --seed 1
                        --now 2026-12-22T09:00:00Z
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first run failed (${rc})")
endif()
configure_file(${WORK}/first.ini ${WORK}/two/CapeworksSaveFile.ini COPYONLY)
# The second start is a little later than the first save: no time away.
execute_process(COMMAND ${GAME} --headless --script ${DIR}/reload.cwscript --data-dir ${WORK}/two --seed 2
                        --now 2026-12-22T09:00:00Z
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the second run failed (${rc})")
endif()
file(STRINGS ${WORK}/first.ini first)
file(STRINGS ${WORK}/second.ini second)
# The moment of the save, and the checksum that covers it.
list(FILTER first EXCLUDE REGEX "^(DateTime|Checksum)=")
list(FILTER second EXCLUDE REGEX "^(DateTime|Checksum)=")
list(LENGTH first n)
if(n LESS 500)
  message(FATAL_ERROR "the save holds only ${n} lines")
endif()
if(NOT first STREQUAL second)
  foreach(line IN LISTS first)
    list(FIND second "${line}" found)
    if(found EQUAL -1)
      message(SEND_ERROR "not the same after the reload: ${line}")
    endif()
  endforeach()
  message(FATAL_ERROR "the reloaded state differs")
endif()
