# With no display the window game says so in one line and exits 1 before it
# touches the save (it used to run on in an invisible window); a video driver
# named by hand is still taken.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          ${GAME} --data-dir ${WORK}/data
  TIMEOUT 60 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${err}" line)
if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR NOT line MATCHES "^capeworks: no display[^\n]*$")
  message(FATAL_ERROR "with no display: exit ${rc}, expected 1 and one line\nstdout: ${out}\nstderr: ${err}")
endif()
if(EXISTS ${WORK}/data/CapeworksSaveFile.ini)
  message(FATAL_ERROR "the game started with no display (it wrote a save)")
endif()
