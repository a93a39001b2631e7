# Keeps the layers of docs/architecture.md true in the code: a file under src/ includes only
# its own layer and the layers below it, and only src/platform/ includes the libraries that
# draw, play, unpack and store. Fails naming every include that breaks this.
#
#   cmake -DSRC=<a source tree> -P check_layers.cmake
#
# The root classes (src/*.h, src/*.cpp), src/app/ and src/main.cpp are the top: they may
# include everything, except that the game window (GameContainer*) never includes the
# application root (Container.h) that owns it.
#
# Inside src/puzzleAdventure/ the game's folders keep an order of their own (bottom first, see
# game_folders): a file in one of the folders of game_folders_held includes from
# puzzleAdventure/ only its own folder and the folders below it; the folder's root files and
# standIns/ are the top.

cmake_minimum_required(VERSION 3.25)

if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<source tree> -P check_layers.cmake")
endif()

get_filename_component(SRC "${SRC}" ABSOLUTE)

# What each layer may include, by the first folder of the include's path.
set(allowed_platform platform)
set(allowed_sdk platform sdk)
set(allowed_native platform sdk native)
set(allowed_preloader platform sdk preloader)
set(allowed_puzzleAdventure platform sdk native puzzleAdventure)
set(allowed_basegame platform sdk native puzzleAdventure basegame)
set(allowed_Brimwald platform sdk native puzzleAdventure basegame Brimwald)
set(layers platform sdk native preloader puzzleAdventure basegame Brimwald)

# The game's folders, bottom first, and those that already keep their order. The story rooms'
# scripts (locations/unique/, named "stories" here) stand above the close-ups they drive; the
# hint logic (locations/hint/, "hints") below the location engine it serves.
set(game_folders tools sound data items gamePanel hints locations minigames puzzleframes stories)
set(game_folders_held tools sound data items gamePanel hints locations minigames puzzleframes stories)

set(problems "")
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.hpp ${SRC}/*.cpp)
list(SORT files)
foreach(rel ${files})
  string(FIND "${rel}" "/" slash)
  if(slash LESS 0)
    # Of the root classes, the game window stands below the application root.
    if(rel MATCHES "^GameContainer")
      file(STRINGS ${SRC}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"Container\\.h\"")
      if(lines)
        list(APPEND problems "${rel} includes \"Container.h\": the game window reaches the root through AppShell")
      endif()
    endif()
    continue()
  endif()
  string(SUBSTRING "${rel}" 0 ${slash} layer)
  if(NOT layer IN_LIST layers)
    continue()  # app/ and anything above
  endif()
  # Within the game, the folder's rank when its order is held.
  set(game_folder "")
  if(rel MATCHES "^puzzleAdventure/locations/unique/")
    set(game_folder stories)
    list(FIND game_folders stories game_rank)
  elseif(rel MATCHES "^puzzleAdventure/locations/hint/")
    set(game_folder hints)
    list(FIND game_folders hints game_rank)
  elseif(rel MATCHES "^puzzleAdventure/([^/]+)/")
    if(CMAKE_MATCH_1 IN_LIST game_folders_held)
      set(game_folder "${CMAKE_MATCH_1}")
      list(FIND game_folders "${game_folder}" game_rank)
    endif()
  endif()
  file(STRINGS ${SRC}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      string(FIND "${target}" "/" cut)
      if(cut LESS 0)
        set(top "(the root)")
      else()
        string(SUBSTRING "${target}" 0 ${cut} top)
      endif()
      if(NOT top IN_LIST allowed_${layer})
        list(JOIN allowed_${layer} ", " may)
        list(APPEND problems "${rel} includes \"${target}\": ${layer} may include only ${may}")
      elseif(game_folder AND target MATCHES "^puzzleAdventure/")
        # The root files, standIns/ and any folder not in the order stand above every folder.
        set(target_rank -1)
        if(target MATCHES "^puzzleAdventure/locations/unique/")
          list(FIND game_folders stories target_rank)
        elseif(target MATCHES "^puzzleAdventure/locations/hint/")
          list(FIND game_folders hints target_rank)
        elseif(target MATCHES "^puzzleAdventure/([^/]+)/")
          list(FIND game_folders "${CMAKE_MATCH_1}" target_rank)
        endif()
        if(target_rank LESS 0 OR target_rank GREATER game_rank)
          list(SUBLIST game_folders 0 ${game_rank} below)
          list(APPEND below ${game_folder})
          list(JOIN below ", " may)
          list(APPEND problems "${rel} includes \"${target}\": ${game_folder} may include from puzzleAdventure only ${may}")
        endif()
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<((SDL|cairo|pango|zip\\.h|zipconf|sqlite3|libav|libsw|box2d)[^>]*)>")
      if(NOT layer STREQUAL "platform")
        list(APPEND problems "${rel} includes <${CMAKE_MATCH_1}>: only platform talks to the libraries")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  string(REPLACE ";" "\n  " text "${problems}")
  message(FATAL_ERROR "${count} include(s) against the layers of docs/architecture.md:\n  ${text}")
endif()
message(STATUS "The includes keep to the layers.")
