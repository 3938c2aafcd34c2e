# Installation and the Debian package. The layout is fixed because the game
# finds its content from where it runs: the program in bin/ (games/ in the
# Debian package, as the policy asks of games), the content in
# share/capeworks beside it.
set(CAPEWORKS_APP_ID com.capeworks.agency)
set(CAPEWORKS_HOMEPAGE "https://capeworks.example" CACHE STRING
    "The game's web page; the software centres' screenshots are published under its screenshots/")
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS capeworks RUNTIME DESTINATION bin COMPONENT program)
install(TARGETS capeworks RUNTIME DESTINATION games COMPONENT debian_program EXCLUDE_FROM_ALL)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION share/capeworks)
install(FILES ${PACKAGING_DIR}/${CAPEWORKS_APP_ID}.desktop DESTINATION share/applications)
configure_file(${PACKAGING_DIR}/${CAPEWORKS_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${CAPEWORKS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${CAPEWORKS_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PACKAGING_DIR}/copyright DESTINATION share/doc/capeworks)

# The icon: the game's own SVG, and PNGs drawn from it at the usual sizes.
install(FILES ${CMAKE_SOURCE_DIR}/content/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${CAPEWORKS_APP_ID}.svg)
set(ICON_PNGS)
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons
    COMMAND svgpng ${CMAKE_SOURCE_DIR}/content/icon.svg ${png} ${size} ${size}
    DEPENDS svgpng ${CMAKE_SOURCE_DIR}/content/icon.svg
    COMMENT "Drawing the ${size} pixel icon")
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${CAPEWORKS_APP_ID}.png)
endforeach()

# The manual page and the Debian changelog, compressed the way the Debian
# policy asks (no name, no time stamp inside).
set(GZIPPED)
foreach(doc capeworks.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${doc}.gz
    COMMAND gzip -9 -n -c ${PACKAGING_DIR}/${doc} > ${CMAKE_BINARY_DIR}/packaging/${doc}.gz
    DEPENDS ${PACKAGING_DIR}/${doc}
    VERBATIM)
  list(APPEND GZIPPED ${CMAKE_BINARY_DIR}/packaging/${doc}.gz)
endforeach()
add_custom_target(capeworks_packaging ALL DEPENDS ${ICON_PNGS} ${GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/capeworks.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/capeworks)

# The screenshots named in the metainfo, taken through the headless mode
# (make screenshots): they go to ${CAPEWORKS_HOMEPAGE}/screenshots/.
add_custom_target(screenshots
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:capeworks> -DDIR=${PACKAGING_DIR}/screenshots
          -DWORK=${CMAKE_BINARY_DIR}/screenshots -P ${PACKAGING_DIR}/screenshots/take.cmake
  DEPENDS capeworks
  COMMENT "Taking the software centres' screenshots into ${CMAKE_BINARY_DIR}/screenshots")

# make deb: one package of everything above, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME capeworks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Capeworks developers")
set(CPACK_PACKAGE_CONTACT "The Capeworks developers <developers@capeworks.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle hero-agency management game")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "You are the chief executive of a hero agency: hire recruits, turn them"
    "into heroes in a lab with materials, send heroes into six city zones"
    "where they earn money and fans, train them, buy boosts, and come back"
    "to a report of what the agency earned while you were away.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CAPEWORKS_HOMEPAGE})
# The dependencies: the libraries the program links, and the fonts.
set(CAPEWORKS_FONT_PACKAGES "fonts-comic-neue, fonts-dejavu-core")
# A colour emoji a player types into a name shows in colour with this font.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-color-emoji")
configure_file(${PACKAGING_DIR}/cpack_options.cmake.in ${CMAKE_BINARY_DIR}/packaging/cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/cpack_options.cmake)
# One package of everything but the program in bin/.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL debian_program Unspecified)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)
include(CPack)

if(CAPEWORKS_TESTS)
  set(DESKTOP_TESTS ${CMAKE_SOURCE_DIR}/tests/app/desktop)
  add_test(NAME desktop.install
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSOURCE=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/desktop-tests/install -P ${DESKTOP_TESTS}/install.cmake)
  add_test(NAME desktop.deb
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DCPACK=${CMAKE_CPACK_COMMAND}
            -DWORK=${CMAKE_BINARY_DIR}/desktop-tests/deb -P ${DESKTOP_TESTS}/deb.cmake)
  add_test(NAME desktop.relocated
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:capeworks> -DBUILD=${CMAKE_BINARY_DIR} -DSOURCE=${CMAKE_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/desktop-tests/relocated -P ${DESKTOP_TESTS}/relocated.cmake)
  add_test(NAME desktop.no_fonts
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:capeworks>
            -DWORK=${CMAKE_BINARY_DIR}/desktop-tests/no-fonts -P ${DESKTOP_TESTS}/no_fonts.cmake)
  find_file(DEJAVU_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
  add_test(NAME desktop.emoji_name_without_emoji_font
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:capeworks> -DSOURCE=${CMAKE_SOURCE_DIR} -DFONT=${DEJAVU_BOLD}
            -DWORK=${CMAKE_BINARY_DIR}/desktop-tests/emoji-name -P ${DESKTOP_TESTS}/emoji_name.cmake)
  add_test(NAME desktop.no_display
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:capeworks>
            -DWORK=${CMAKE_BINARY_DIR}/desktop-tests/no-display -P ${DESKTOP_TESTS}/no_display.cmake)
  # The window game with each way of having no sound, through SDL's
  # off-screen video driver.
  foreach(audio "none" "alsa;ALSA_CONFIG_PATH=/nonexistent" "pulseaudio;PULSE_SERVER=unix:/nonexistent")
    list(POP_FRONT audio driver)
    add_test(NAME desktop.no_audio_${driver}
      COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=${driver} ${audio}
              ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:capeworks>
              -DWORK=${CMAKE_BINARY_DIR}/desktop-tests/no-audio-${driver} -P ${DESKTOP_TESTS}/no_audio.cmake)
  endforeach()
endif()
