# Scenario checks that compare runs or expect a failure (included by the root list).
set(hopa_checks ${CMAKE_SOURCE_DIR}/tests/scenarios/checks)
# Compares a screenshot with its reference picture.
add_executable(hopa-png-compare ${CMAKE_SOURCE_DIR}/tests/tools/png_compare.cpp)
target_link_libraries(hopa-png-compare PRIVATE hopa_platform)
set(hopa_screenshot_args -DHOPA=$<TARGET_FILE:hopa> -DSCRIPT=${hopa_checks}/screenshot.txt -DWIDTH=800 -DHEIGHT=600
                         -DREFERENCE=${CMAKE_SOURCE_DIR}/tests/data/scenarios/screenshot.png)
add_test(NAME scenario.screenshot_repeats
         COMMAND ${CMAKE_COMMAND} ${hopa_screenshot_args} -DCOMPARE=$<TARGET_FILE:hopa-png-compare>
                 -DWORK=${CMAKE_BINARY_DIR}/scenario-data/screenshot_repeats -DMODE=repeat -P ${hopa_checks}/run.cmake)
add_test(NAME scenario.expect_log_fails
         COMMAND ${CMAKE_COMMAND} -DHOPA=$<TARGET_FILE:hopa> -DSCRIPT=${hopa_checks}/missing_log.txt
                 -DWORK=${CMAKE_BINARY_DIR}/scenario-data/expect_log_fails -DMODE=fail
                 "-DEXPECT=line 3: expect-log: no log line matched /never written/ within 200 ms"
                 -P ${hopa_checks}/run.cmake)
add_test(NAME scenario.quit_midway_fails
         COMMAND ${CMAKE_COMMAND} -DHOPA=$<TARGET_FILE:hopa> -DSCRIPT=${hopa_checks}/quit_midway.txt
                 -DWORK=${CMAKE_BINARY_DIR}/scenario-data/quit_midway_fails -DMODE=fail
                 "-DEXPECT=line 7: key: the game ended here (exit code 0), so 1 later line did not run"
                 -P ${hopa_checks}/run.cmake)
# The tutorial bubble's check fails a bubble over what it is held against, and one pointing away.
add_test(NAME scenario.bubble_covering_fails
         COMMAND ${CMAKE_COMMAND} -DHOPA=$<TARGET_FILE:hopa> -DSCRIPT=${hopa_checks}/bubble_covering.txt
                 -DWORK=${CMAKE_BINARY_DIR}/scenario-data/bubble_covering_fails -DMODE=fail
                 "-DEXPECT=line 18: expect-bubble: bubble 1 (mc_tutorial_07) at 591,437 323x153 (stage) it covers root.game.gameScreen.locations..room.toCablewayCarHO at 589,337 163x119"
                 -P ${hopa_checks}/run.cmake)
add_test(NAME scenario.bubble_pointing_away_fails
         COMMAND ${CMAKE_COMMAND} -DHOPA=$<TARGET_FILE:hopa> -DSCRIPT=${hopa_checks}/bubble_pointing_away.txt
                 -DWORK=${CMAKE_BINARY_DIR}/scenario-data/bubble_pointing_away_fails -DMODE=fail
                 "-DEXPECT=line 18: expect-bubble: bubble 1 (mc_tutorial_07) at 591,437 323x153 (stage) its tail's tip at 631,627 points at none of its targets"
                 -P ${hopa_checks}/run.cmake)
set_tests_properties(scenario.screenshot_repeats scenario.expect_log_fails scenario.quit_midway_fails
                     scenario.bubble_covering_fails scenario.bubble_pointing_away_fails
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
# The include direction of docs/architecture.md, on the code and on a tree that breaks it (the tree's
# game folders: a lower one including a higher one, the game's root files or standIns/; their own
# folder and lower ones pass).
add_test(NAME docs.layers COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/tests/docs/check_layers.cmake)
add_test(NAME docs.layers_catch_upward_includes
         COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/tests/data/layers/src -P ${CMAKE_SOURCE_DIR}/tests/docs/check_layers.cmake)
set_tests_properties(docs.layers_catch_upward_includes PROPERTIES PASS_REGULAR_EXPRESSION
  "10 include\\(s\\) against the layers.*GameContainerPart.h includes \"Container.h\".*basegame/Down.h includes \"GameContainer.h\".*puzzleAdventure/Fine.h includes <SDL.h>.*puzzleAdventure/Fine.h includes <box2d/box2d.h>.*puzzleAdventure/Save.h includes \"basegame/script/managers/GameSettingsMgr.h\": puzzleAdventure may include only.*puzzleAdventure/locations/hint/Up.h includes \"puzzleAdventure/locations/LocationBase.h\": hints may include from puzzleAdventure only tools, sound, data, items, gamePanel, hints\n.*puzzleAdventure/sound/Up.h includes \"puzzleAdventure/data/Record.h\": sound may include from puzzleAdventure only tools, sound\n.*puzzleAdventure/tools/Root.h includes \"puzzleAdventure/Dialog.h\": tools may include from puzzleAdventure only tools\n.*puzzleAdventure/tools/Root.h includes \"puzzleAdventure/standIns/Game.h\".*sdk/Up.h includes \"basegame/script/Game.h\"")
# The window on a bare X server (needs Xvfb; skipped without it).
add_test(NAME scenario.bare_x11 COMMAND bash ${hopa_checks}/bare_x11.sh $<TARGET_FILE:hopa_tests>)
set_tests_properties(scenario.bare_x11 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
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
# The developer jump menus in a data folder with cheats on, and empty without (or without the keys).
hopa_check(developer_menus ${CMAKE_BINARY_DIR}/content/sample $<BOOL:${HOPA_DEVELOPER_KEYS}>)
# The options write the settings record when they close; a restart shows what they set.
hopa_check(options_persist)
# The start screen by language and edition, across restarts, and its back key under the profile dialogs.
hopa_check(start_screen_runs ${CMAKE_BINARY_DIR}/content/sample)
# A game's records across starts: stable numbers, the resume location, a damaged location record.
hopa_check(game_records)
# The carried items across starts, by their numbers.
hopa_check(game_inventory)
# An item taken on a later visit to a room stays taken across a restart.
hopa_check(later_visit)
# Profiles under a lost, garbled or out-of-range settings record, a kill after a removal,
# a file-size limit, and record commands before the game window.
hopa_check(profiles_damaged)
# Oversized content starts to the menu with its cuts logged.
hopa_check(oversized_content ${CMAKE_BINARY_DIR}/content/sample)
# A broken installation without its version document ends with a clear error.
hopa_check(broken_install ${CMAKE_BINARY_DIR}/content/sample)
# A short seeded random play across restarts (scripts/test plays longer under the sanitizers).
hopa_check(random_play 300 1 2)
# That check against stand-in games: a sanitizer report fails it even when the run exits with 0.
add_test(NAME scenario.random_play_reports
         COMMAND bash ${hopa_checks}/random_play_reports.sh ${CMAKE_BINARY_DIR}/scenario-data/random_play_reports)
# Makes every reference picture anew from what the program draws now (after a deliberate change
# to the renderer or the sample art): cmake --build build --target update-references
add_custom_target(
  update-references
  COMMAND ${CMAKE_COMMAND} -E env HOPA_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:hopa_tests> --gtest_filter=*Golden*
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${CMAKE_COMMAND} ${hopa_screenshot_args}
          -DWORK=${CMAKE_BINARY_DIR}/scenario-data/update_references -DMODE=update -P ${hopa_checks}/run.cmake
  DEPENDS hopa hopa_tests sample_content
  COMMENT "Writing the reference pictures below tests/data/"
  VERBATIM USES_TERMINAL)
# `quit` ends a window run too (the timeout catches a program left running).
add_test(NAME scenario.quit_ends_window_run
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --fake-clock --script \"$2\" --user-data-dir \"$1\""
                 $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/quit_ends_window_run ${hopa_checks}/quit_window.txt)
set_tests_properties(scenario.quit_ends_window_run PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                     TIMEOUT 60)
# --frame-times counts every frame ticked and the quitting after the last one.
add_test(NAME scenario.frame_times
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --fake-clock --frame-times --script \"$2\" --user-data-dir \"$1\""
                 $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/frame_times ${hopa_checks}/frame_times.txt)
set_tests_properties(scenario.frame_times PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
                     PASS_REGULAR_EXPRESSION "hopa: Frame times: frames 26, longest [0-9.]+ ms \\(frame [0-9]+\\), [0-9]+ over 40 ms")
# The music player in the running game: the first room's playlist, its gaps and its order,
# the pause, the main menu's own music, and the track heard last passed over.
add_test(NAME scenario.music_player
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --fake-clock --sound silent --script \"$2\" --user-data-dir \"$1\""
                 $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/music_player ${hopa_checks}/music_player.txt)
set_tests_properties(scenario.music_player PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# The garden's fountain: looped from the garden's opening, held by the pause, stopped at the close.
add_test(NAME scenario.garden_fountain
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --fake-clock --sound silent --script \"$2\" --user-data-dir \"$1\""
                 $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/garden_fountain ${hopa_checks}/garden_fountain.txt)
set_tests_properties(scenario.garden_fountain PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# A room's ambient loop from its opening to its fade at the close, and its effects: leaves,
# sparks and stars in the hallway, rain on the stairs, snow in the study.
add_test(NAME scenario.room_presentation
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --fake-clock --sound silent --script \"$2\" --user-data-dir \"$1\""
                 $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/room_presentation ${hopa_checks}/room_presentation.txt)
set_tests_properties(scenario.room_presentation PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# The silent sound device: the menu music plays by the clock, follows the options' slider
# and fades out when the menu closes.
add_test(NAME scenario.sound_silent_menu
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --fake-clock --sound silent --script \"$2\" --user-data-dir \"$1\""
                 $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/sound_silent_menu ${hopa_checks}/sound_silent_menu.txt)
set_tests_properties(scenario.sound_silent_menu PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# The minigame replay stops the menu's music while a minigame runs and plays it again after.
add_test(NAME scenario.minigame_replay_music
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --fake-clock --sound silent --script \"$2\" --user-data-dir \"$1\""
                 $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/minigame_replay_music ${hopa_checks}/minigame_replay_music.txt)
set_tests_properties(scenario.minigame_replay_music PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# The brain device, its patient and the collectables in the tycoon's ward, and the device's
# loop in the tycoon's mind.
add_test(NAME scenario.brain_device
         COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --fake-clock --sound silent --script \"$2\" --user-data-dir \"$1\""
                 $<TARGET_FILE:hopa> ${CMAKE_BINARY_DIR}/scenario-data/brain_device ${hopa_checks}/brain_device.txt)
set_tests_properties(scenario.brain_device PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
# Every location of the base game's and the chapter's room lists opens without a missing package or
# clip, the developer menus list them, and a save naming a room that is gone starts in the default room.
hopa_check(world_rooms ${CMAKE_BINARY_DIR}/content/sample $<BOOL:${HOPA_DEVELOPER_KEYS}>)
# The early screens in the three languages: no text cut or left in English.
hopa_check(texts_fit ${CMAKE_BINARY_DIR}/content/sample)
# The developer's command that opens one minigame on a fresh profile (only with the developer keys).
hopa_check(open_minigame $<BOOL:${HOPA_DEVELOPER_KEYS}>)
