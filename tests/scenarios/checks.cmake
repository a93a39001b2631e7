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
# Closing the window stores the settings record before the program ends.
add_test(NAME scenario.exit_stores_settings
         COMMAND bash ${hopa_checks}/exit_stores_settings.sh $<TARGET_FILE:hopa>
                 ${CMAKE_BINARY_DIR}/scenario-data/exit_stores_settings)
set_tests_properties(scenario.exit_stores_settings PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# A store's records printed for scripts.
add_test(NAME scenario.records_print
         COMMAND bash ${hopa_checks}/records_print.sh $<TARGET_FILE:hopa> ${hopa_checks}/records_print.txt
                 ${CMAKE_BINARY_DIR}/scenario-data/records_print)
set_tests_properties(scenario.records_print PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# Settings and profiles across runs, a damaged settings record, developer mode from a data folder.
add_test(NAME scenario.settings_persist
         COMMAND bash ${hopa_checks}/settings_persist.sh $<TARGET_FILE:hopa>
                 ${CMAKE_BINARY_DIR}/scenario-data/settings_persist ${CMAKE_BINARY_DIR}/content/sample)
set_tests_properties(scenario.settings_persist PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# The options write the settings record when they close; a restart shows what they set.
add_test(NAME scenario.options_persist
         COMMAND bash ${hopa_checks}/options_persist.sh $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/options_persist)
set_tests_properties(scenario.options_persist PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# The start screen by language and edition, across restarts, and its back key under the profile dialogs.
add_test(NAME scenario.start_screen_runs
         COMMAND bash ${hopa_checks}/start_screen_runs.sh $<TARGET_FILE:hopa>
                 ${CMAKE_BINARY_DIR}/scenario-data/start_screen_runs ${CMAKE_BINARY_DIR}/content/sample)
set_tests_properties(scenario.start_screen_runs PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# A game's records across starts: stable numbers, the resume location, a damaged location record.
add_test(NAME scenario.game_records
         COMMAND bash ${hopa_checks}/game_records.sh $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/game_records)
set_tests_properties(scenario.game_records PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
