# The browser build (make web) in headless chromium: played by touch, and
# the flow scripts played in both builds for the same saved state.
option(CAPEWORKS_WEB_TESTS "Run the browser tests (make web builds what they test)" ON)
if(NOT CAPEWORKS_WEB_TESTS)
  return()
endif()
find_program(NODE node)
if(NOT NODE)
  set(NODE node)  # the tests then fail, naming the missing program
endif()
set(WEB_SITE ${CMAKE_SOURCE_DIR}/build-web/site)
# First: a Node.js or chromium too old for the pinned playwright-core is
# named once, and the browser tests do not run.
add_test(NAME web.preflight COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/app/web/preflight.mjs)
set_tests_properties(web.preflight PROPERTIES FIXTURES_SETUP web_tools)
add_test(NAME web.browser
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/app/web/browser_test.mjs --site ${WEB_SITE}
          --out ${CMAKE_BINARY_DIR}/web-runs/browser)
add_test(NAME web.determinism
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/app/web/determinism_test.mjs --site ${WEB_SITE}
          --game $<TARGET_FILE:capeworks> --out ${CMAKE_BINARY_DIR}/web-runs/determinism)
add_test(NAME web.phone
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/app/web/phone_test.mjs --site ${WEB_SITE}
          --game $<TARGET_FILE:capeworks> --out ${CMAKE_BINARY_DIR}/web-runs/phone)
# Saves in the browser: storage faults, two pages, leaving the page, and
# the player's copy moved both ways between the browser and the desktop.
add_test(NAME web.storage
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/app/web/storage_test.mjs --site ${WEB_SITE}
          --game $<TARGET_FILE:capeworks> --out ${CMAKE_BINARY_DIR}/web-runs/storage)
# Drawing only what changed: the same pixels as a whole frame, and nothing
# painted on a still screen.
add_test(NAME web.drawing
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/app/web/drawing_test.mjs --site ${WEB_SITE}
          --out ${CMAKE_BINARY_DIR}/web-runs/drawing)
set_tests_properties(web.browser web.determinism web.storage web.phone web.drawing PROPERTIES TIMEOUT 900 FIXTURES_REQUIRED web_tools)
