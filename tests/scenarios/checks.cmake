# Scenario checks that compare runs or expect a failure (included by the root list).
set(hopa_checks ${CMAKE_SOURCE_DIR}/tests/scenarios/checks)
add_test(NAME scenario.screenshot_repeats
         COMMAND ${CMAKE_COMMAND} -DHOPA=$<TARGET_FILE:hopa> -DSCRIPT=${hopa_checks}/screenshot.txt
                 -DWORK=${CMAKE_BINARY_DIR}/scenario-data/screenshot_repeats -DMODE=repeat -DWIDTH=800 -DHEIGHT=600
                 -P ${hopa_checks}/run.cmake)
add_test(NAME scenario.expect_log_fails
         COMMAND ${CMAKE_COMMAND} -DHOPA=$<TARGET_FILE:hopa> -DSCRIPT=${hopa_checks}/missing_log.txt
                 -DWORK=${CMAKE_BINARY_DIR}/scenario-data/expect_log_fails -DMODE=fail
                 "-DEXPECT=line 3: expect-log: no log line matched /never written/ within 200 ms"
                 -P ${hopa_checks}/run.cmake)
set_tests_properties(scenario.screenshot_repeats scenario.expect_log_fails
                     PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
add_test(NAME scenario.framework_data
         COMMAND ${CMAKE_COMMAND} -DHOPA=$<TARGET_FILE:hopa> -DWORK=${CMAKE_BINARY_DIR}/scenario-data/framework_data
                 -DSCRIPTS=${hopa_checks} -P ${hopa_checks}/framework_data.cmake)
set_tests_properties(scenario.framework_data PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# Not under the dummy drivers on purpose: the program must pick them itself when headless.
add_test(NAME scenario.desktop
         COMMAND bash ${hopa_checks}/desktop.sh $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/desktop)
# Every example in docs/ (see tests/docs/check_examples.sh).
add_test(NAME docs.examples
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/docs/check_examples.sh $<TARGET_FILE:hopa> $<TARGET_FILE:hopa-pack>
                 ${CMAKE_SOURCE_DIR}/docs ${CMAKE_BINARY_DIR}/docs-examples/run ${CMAKE_SOURCE_DIR}/content/sample)
set_tests_properties(docs.examples PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# The window on a bare X server (needs Xvfb; skipped without it).
add_test(NAME scenario.bare_x11 COMMAND bash ${hopa_checks}/bare_x11.sh $<TARGET_FILE:hopa_tests>)
set_tests_properties(scenario.bare_x11 PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# A check script NAME.sh under the dummy drivers, run as: HOPA WORK [ARGS...].
function(hopa_check name)
  add_test(NAME scenario.${name}
           COMMAND bash ${hopa_checks}/${name}.sh $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/${name} ${ARGN})
  set_tests_properties(scenario.${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
# Closing the window stores the settings record before the program ends.
hopa_check(exit_stores_settings)
# A store's records printed for scripts.
hopa_check(records_print ${hopa_checks}/records_print.txt)
# Settings and profiles across runs, a damaged settings record, developer mode from a data folder.
hopa_check(settings_persist ${CMAKE_BINARY_DIR}/content/sample)
# The options write the settings record when they close; a restart shows what they set.
hopa_check(options_persist)
# The start screen by language and edition, across restarts, and its back key under the profile dialogs.
hopa_check(start_screen_runs ${CMAKE_BINARY_DIR}/content/sample)
# A game's records across starts: stable numbers, the resume location, a damaged location record.
hopa_check(game_records)
# A broken installation without its version document ends with a clear error.
hopa_check(broken_install ${CMAKE_BINARY_DIR}/content/sample)
