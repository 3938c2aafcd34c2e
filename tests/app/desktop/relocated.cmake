# The program finds its content beside itself, wherever it is: a copy of
# the build folder elsewhere runs, and shows a text changed in its own copy
# of the content (so it read that copy, not the tree it was built from).
# With no content beside it the program says where it looked; --content-dir
# names another folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/moved ${WORK}/bare ${WORK}/data)
file(COPY ${GAME} DESTINATION ${WORK}/moved)
file(COPY ${GAME} DESTINATION ${WORK}/bare)
file(COPY ${BUILD}/content DESTINATION ${WORK}/moved)
file(READ ${WORK}/moved/content/text/tutorial.txt tutorial)
string(REGEX REPLACE "\n0\\.0 = [^\n]*" "\n0.0 = Welcome to the moved agency." tutorial "${tutorial}")
file(WRITE ${WORK}/moved/content/text/tutorial.txt "${tutorial}")
file(WRITE ${WORK}/moved.cwscript "wait 5s\nwait 10\nexpect-text \"Welcome to the moved agency.\"\n")
file(WRITE ${WORK}/source.cwscript "wait 5s\nwait 10\nexpect-no-text \"Welcome to the moved agency.\"\n")

function(play game expect_rc expect_err)
  execute_process(COMMAND ${game} --headless --data-dir ${WORK}/data --seed 1 ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(REMOVE_RECURSE ${WORK}/data)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "${game} ${ARGN}: exit code ${rc}, expected ${expect_rc}\n${err}")
  endif()
  if(NOT err MATCHES "${expect_err}")
    message(FATAL_ERROR "${game} ${ARGN}: expected a message matching '${expect_err}', got:\n${err}")
  endif()
endfunction()

play(${WORK}/moved/capeworks 0 "" --script ${WORK}/moved.cwscript)
play(${WORK}/bare/capeworks 1 "content was not found in ${WORK}/bare/content and ${WORK}/share/capeworks"
     --script ${WORK}/source.cwscript)
play(${WORK}/bare/capeworks 0 "" --content-dir ${WORK}/moved/content --script ${WORK}/moved.cwscript)
play(${WORK}/bare/capeworks 1 "--content-dir ${WORK}/data holds no game content" --content-dir ${WORK}/data)
