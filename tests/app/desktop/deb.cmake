# make deb: the package holds the installation under /usr, depends on the
# Debian libraries the program links and the fonts it reads, passes lintian
# (its hardening checks too), comes out byte for byte the same when packed
# again with the same SOURCE_DATE_EPOCH, and its program, unpacked into a
# scratch root, plays a short script with the content of that root.
file(REMOVE_RECURSE ${WORK})
foreach(pass first second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1700000000 ${CPACK} -G DEB -B ${WORK}/${pass}
                  WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(GLOB deb ${WORK}/${pass}/capeworks_*.deb)
  if(NOT rc EQUAL 0 OR NOT deb)
    message(FATAL_ERROR "cpack failed:\n${out}")
  endif()
  if(pass STREQUAL "first")
    set(first ${deb})
    # The second packing stages every file anew, a second or more later.
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${deb} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  execute_process(COMMAND dpkg-deb --contents ${first} OUTPUT_VARIABLE a)
  execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE b)
  message(FATAL_ERROR "two packings of the same build differ:\n${a}\n---\n${b}")
endif()

execute_process(COMMAND dpkg-deb --field ${deb} Package Section Depends OUTPUT_VARIABLE fields)
execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends)
if(depends MATCHES "emoji")
  message(FATAL_ERROR "the package depends on an emoji font the game does not need:\n${depends}")
endif()
foreach(wanted "Package: capeworks" "Section: games" "libsdl2-2.0-0 (" "libsdl2-ttf-2.0-0 (" "libsdl2-image-2.0-0 ("
               "libsdl2-mixer-2.0-0 (" "libstdc++6 (" "fonts-comic-neue" "fonts-dejavu-core")
  string(FIND "${fields}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package's fields lack '${wanted}':\n${fields}")
  endif()
endforeach()

set(ID com.capeworks.agency)
execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
foreach(path usr/games/capeworks usr/share/capeworks/release.txt usr/share/applications/${ID}.desktop
             usr/share/metainfo/${ID}.metainfo.xml usr/share/icons/hicolor/scalable/apps/${ID}.svg
             usr/share/icons/hicolor/48x48/apps/${ID}.png usr/share/man/man6/capeworks.6.gz
             usr/share/doc/capeworks/copyright)
  string(FIND "${contents}" "./${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks /${path}")
  endif()
endforeach()
if(contents MATCHES "usr/bin/|/usr/local/|${BUILD}")
  message(FATAL_ERROR "the package holds files outside its layout:\n${contents}")
endif()

execute_process(COMMAND lintian --fail-on error,warning --display-info ${deb}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out MATCHES "hardening-")
  message(FATAL_ERROR "lintian:\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb --extract ${deb} ${WORK}/root RESULT_VARIABLE rc)
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/short.cwscript "wait 5s\nwait 10\nexpect-text \"Capeworks\"\nscreenshot tutorial.png\n")
execute_process(COMMAND ${WORK}/root/usr/games/capeworks --headless --script ${WORK}/short.cwscript
                        --data-dir ${WORK}/data --seed 1
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/tutorial.png)
  message(FATAL_ERROR "the packaged program failed (exit code ${rc}):\n${err}")
endif()
