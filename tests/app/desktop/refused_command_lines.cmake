# The game refuses wrong command lines and scripts with a message and its
# exit code: 2 for an option, 1 for a script line (named by its number) and
# for damaged content (named by its file and line), found at the start.
# Run as: cmake -DGAME=... -DCONTENT=... -DWORK=... -P refused_command_lines.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/plain-file "not a folder")
file(WRITE ${WORK}/bad-wait.cwscript "wait 1\nwait nan\n")
file(WRITE ${WORK}/bad-drag.cwscript "// a drag far off the canvas\ndrag 10 10 1e30 10 5\n")
file(WRITE ${WORK}/bad-background.cwscript "background 1e30\n")

set(failures "")
function(expect code mentions)
  execute_process(COMMAND ${GAME} ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET
                  WORKING_DIRECTORY ${WORK} TIMEOUT 60)
  string(FIND "${err}" "${mentions}" at)
  if(NOT rc STREQUAL "${code}" OR at EQUAL -1)
    set(failures "${failures}\n  ${ARGN}: exit ${rc}, expected ${code} with '${mentions}'; said: ${err}" PARENT_SCOPE)
  endif()
endfunction()

# Copies of the content, each with one fault put in.
function(damaged name file find replace)
  file(COPY ${CONTENT}/ DESTINATION ${WORK}/${name})
  file(READ ${WORK}/${name}/${file} text)
  string(REPLACE "${find}" "${replace}" changed "${text}")
  if(changed STREQUAL text)
    message(FATAL_ERROR "'${find}' is not in ${file}")
  endif()
  file(WRITE ${WORK}/${name}/${file} "${changed}")
endfunction()
damaged(no-release-key release.txt "store.ios =" "store.nowhere =")
damaged(broken-regions pictures/zone_regions.txt "region 3 " "region 3 nan ")
damaged(empty-picture pictures/ui.pics "[close_button] 40 40" "[close_button] 40 40
// emptied")
file(WRITE ${WORK}/empty-picture/pictures/ui/close_button.svg "")
damaged(form-feed-line pictures/ui.pics "[close_button] 40 40" "
[close_button] 40 40")
file(WRITE ${WORK}/quit.cwscript "quit
")

set(run --headless --data-dir ${WORK}/data)
expect(2 "nanZ" ${run} --now 2026-12-22T09:00:nanZ)
expect(2 "2026-02-31" ${run} --now 2026-02-31T09:00:00Z)
expect(2 "--journal" ${run} --journal ${WORK}/data)
expect(2 "--journal" ${run} --journal ${WORK}/plain-file/journal.txt)
expect(2 "--contact-sheet" --contact-sheet ${WORK}/plain-file/sheets)
expect(1 "bad-wait.cwscript:2" ${run} --script ${WORK}/bad-wait.cwscript)
expect(1 "bad-drag.cwscript:2" ${run} --script ${WORK}/bad-drag.cwscript)
expect(1 "bad-background.cwscript:1" ${run} --script ${WORK}/bad-background.cwscript)
expect(1 "release.txt: missing key 'store.ios'" ${run} --content-dir ${WORK}/no-release-key --script ${WORK}/quit.cwscript)
expect(1 "zone_regions.txt:7: expected a point x,y, got 'nan'" ${run} --content-dir ${WORK}/broken-regions
       --script ${WORK}/quit.cwscript)
expect(1 "is empty" ${run} --content-dir ${WORK}/empty-picture --script ${WORK}/quit.cwscript)
expect(0 "" ${run} --content-dir ${WORK}/form-feed-line --script ${WORK}/quit.cwscript)

if(failures)
  message(FATAL_ERROR "wrong command lines not refused as they should be:${failures}")
endif()
