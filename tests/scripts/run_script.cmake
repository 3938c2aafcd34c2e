# Runs one headless script in a fresh data folder; the script's own
# expect-* commands decide whether it passes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${GAME} --headless --script ${SCRIPT} --data-dir ${WORK}/data --seed 1
          --now 2026-12-22T09:00:00Z --journal ${WORK}/journal.txt
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed with exit code ${rc}")
endif()
