# The window game with no audio device (the environment chooses how it
# fails): it starts, says so in one line and nothing else (the drivers'
# own complaints are kept off the terminal), plays silently until it is
# asked to quit, ends cleanly and remembers its window.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND timeout --preserve-status -s INT 2 ${GAME} --data-dir ${WORK}/data --seed 1
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window game exited with ${rc}\n${err}")
endif()
if(NOT err MATCHES "^capeworks: no audio device \\([^\n]+\\); the game plays without sound\n$")
  message(FATAL_ERROR "expected one line about the missing audio device, got:\n${err}${out}")
endif()
if(NOT EXISTS ${WORK}/data/window.txt)
  message(FATAL_ERROR "the game did not end cleanly: it did not remember its window")
endif()
