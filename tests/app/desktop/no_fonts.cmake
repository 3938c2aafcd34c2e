# With no fonts in any font folder the game does not start: it names each
# missing font with its Debian package and the folders it searched.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/fonts)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/none XDG_DATA_DIRS=${WORK} HOME=${WORK}/none
          ${GAME} --headless --data-dir ${WORK}/data
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "with no fonts the game exited with ${rc}, expected 1\n${err}")
endif()
foreach(named "Comic Neue" "fonts-comic-neue" "DejaVu Sans" "fonts-dejavu-core" "${WORK}/fonts")
  string(FIND "${err}" "${named}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not name ${named}:\n${err}")
  endif()
endforeach()
if(EXISTS ${WORK}/data/CapeworksSaveFile.ini)
  message(FATAL_ERROR "the game ran without fonts (it wrote a save)")
endif()
