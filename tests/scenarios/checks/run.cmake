# Runs the game on a scenario script and checks what the plain scenario tests cannot:
#   MODE=repeat  runs SCRIPT twice, each in its own folder; the two shot.png must be
#                equal byte for byte, be WIDTH × HEIGHT pixels and look like REFERENCE
#                (COMPARE: at most 100 pixels off by more than 16 levels), and blank.png,
#                a frame before anything is drawn, must not.
#   MODE=update  runs SCRIPT once and makes its shot.png the new REFERENCE.
#   MODE=fail    SCRIPT must fail with exit code 1 and a message containing EXPECT.
# Arguments: -DHOPA=… -DSCRIPT=… -DWORK=… -DMODE=… [-DWIDTH= -DHEIGHT=] [-DEXPECT=…]
#            [-DCOMPARE=hopa-png-compare -DREFERENCE=…png]
file(REMOVE_RECURSE ${WORK})

function(run_game dir)
  file(MAKE_DIRECTORY ${dir})
  set(extra)
  if(DEFINED WIDTH)
    set(extra --window ${WIDTH}x${HEIGHT})
  endif()
  execute_process(COMMAND ${HOPA} --headless --fake-clock --script ${SCRIPT} --user-data-dir ${dir}/user ${extra}
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  set(rc ${rc} PARENT_SCOPE)
  set(err ${err} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "repeat")
  foreach(run a b)
    run_game(${WORK}/${run})
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "run ${run} failed (${rc}): ${err}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/shot.png ${WORK}/b/shot.png RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "the two screenshots differ")
  endif()
  # PNG: the width and height are the big-endian words at bytes 16 and 20.
  file(READ ${WORK}/a/shot.png header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 wh)
  string(SUBSTRING ${header} 8 8 hh)
  math(EXPR gotw "0x${wh}")
  math(EXPR goth "0x${hh}")
  if(NOT gotw EQUAL WIDTH OR NOT goth EQUAL HEIGHT)
    message(FATAL_ERROR "screenshot is ${gotw} x ${goth}, the window ${WIDTH} x ${HEIGHT}")
  endif()
  # Equal runs alone would pass a blank frame: the picture must be the one it was.
  execute_process(COMMAND ${COMPARE} ${WORK}/a/shot.png ${REFERENCE} 100 16 RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the screenshot does not look like ${REFERENCE} (see ${WORK}/a/shot.png): ${out}")
  endif()
  execute_process(COMMAND ${COMPARE} ${WORK}/a/blank.png ${REFERENCE} 100 16 RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "a blank frame passes as ${REFERENCE} (${rc}): ${out}")
  endif()
elseif(MODE STREQUAL "update")
  run_game(${WORK}/a)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run failed (${rc}): ${err}")
  endif()
  file(COPY_FILE ${WORK}/a/shot.png ${REFERENCE})
  message(STATUS "wrote ${REFERENCE}")
elseif(MODE STREQUAL "fail")
  run_game(${WORK})
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "expected exit code 1, got ${rc}: ${err}")
  endif()
  string(FIND "${err}" "${EXPECT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the message does not say '${EXPECT}':\n${err}")
  endif()
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
