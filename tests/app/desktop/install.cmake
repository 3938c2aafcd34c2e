# make install (stripped) into a scratch prefix: every file in its place, a
# program without debugging sections, the desktop
# entry and the metainfo pass their validators, and the installed program
# plays the screenshot tour (which takes every picture the metainfo names)
# with the content of the installation.
file(REMOVE_RECURSE ${WORK})
set(PREFIX ${WORK}/prefix)
set(ID com.capeworks.agency)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with exit code ${rc}")
endif()

set(expected bin/capeworks share/capeworks/release.txt share/capeworks/icon.svg
    share/capeworks/pictures/ui.pics share/applications/${ID}.desktop share/metainfo/${ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${ID}.svg share/doc/capeworks/copyright)
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${ID}.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "make install left out ${f}")
  endif()
endforeach()

execute_process(COMMAND readelf -S ${PREFIX}/bin/capeworks OUTPUT_VARIABLE sections)
if(sections MATCHES "\\.debug_|\\.symtab")
  message(FATAL_ERROR "make install left the program unstripped:\n${sections}")
endif()

foreach(check
    "desktop-file-validate;${PREFIX}/share/applications/${ID}.desktop"
    "appstreamcli;validate;--no-net;--strict;${PREFIX}/share/metainfo/${ID}.metainfo.xml"
    "appstreamcli;validate-tree;--no-net;--strict;${PREFIX}")
  execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${check} failed:\n${out}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DGAME=${PREFIX}/bin/capeworks -DDIR=${SOURCE}/packaging/screenshots
                        -DWORK=${WORK}/shots -P ${SOURCE}/packaging/screenshots/take.cmake
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program failed the screenshot tour")
endif()
file(READ ${PREFIX}/share/metainfo/${ID}.metainfo.xml metainfo)
string(REGEX MATCHALL "<image>[^<]*</image>" images "${metainfo}")
if(NOT images)
  message(FATAL_ERROR "the metainfo names no screenshot")
endif()
foreach(image ${images})
  string(REGEX REPLACE ".*/([^/<]+)</image>" "\\1" name "${image}")
  if(NOT EXISTS ${WORK}/shots/${name})
    message(FATAL_ERROR "the metainfo names ${name}, which the screenshot tour does not take")
  endif()
endforeach()
