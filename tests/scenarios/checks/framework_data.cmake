# The framework's documents and saved records in the running program, over
# several runs on one user data folder:
#   run fr:      --language FR; a string table comes from the FR/ folder, the archive
#                wins over a file of the same path, a missing document is logged and
#                loading goes on; a record is saved
#   run en:      a restart: the record reads back, a never written type is empty;
#                the string table comes from its plain path
#   run prefix:  unsafe resource path prefixes are refused with a log line
# The log file of the user data folder holds the console and the class-tagged lines.
# Arguments: -DHOPA=… -DWORK=… -DSCRIPTS=… (folder of the .txt scripts)
file(REMOVE_RECURSE ${WORK})
set(data ${WORK}/data)
file(WRITE ${data}/config.xml
     "<config><params><variables><xmlZipPath value=\"game.zip\"/></variables></params>"
     "<resources><container><xmls><xml name=\"version\" url=\"xml/version.xml\"/></xmls></container></resources></config>\n")
file(WRITE ${data}/xml/version.xml "<version><component name=\"revision\" value=\"1\"/></version>")
file(WRITE ${data}/basegame/xml/strings/FR/stringsSE.xml "<stringsCommon lang=\"FR\"/>")
file(WRITE ${data}/basegame/xml/strings/stringsSE.xml "<stringsCommon lang=\"EN\"/>")
file(WRITE ${data}/basegame/xml/help.xml "<help from=\"file\"/>")
file(WRITE ${data}/basegame/xml/rooms/lab.xml "<room name=\"lab\"/>")
file(WRITE ${WORK}/archive/basegame/xml/help.xml "<help from=\"archive\"/>")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${data}/game.zip --format=zip basegame
                WORKING_DIRECTORY ${WORK}/archive RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot build the resource archive")
endif()

function(run_game name)
  execute_process(COMMAND ${HOPA} --headless --fake-clock --script ${SCRIPTS}/${name}.txt --data-dir ${data}
                          --user-data-dir ${WORK}/user ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${name} failed (${rc}):\n${err}")
  endif()
endfunction()

run_game(framework_data_fr --language FR)
# Both logs reach the log file in the user data folder: the console line and the class-tagged one.
file(READ ${WORK}/user/hopa.log logged)
foreach(line "XmlMgr: Can't load file \"basegame/xml/missing.xml\"." "  app::Scenario > Document \"lab\" loaded")
  string(FIND "${logged}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log file lacks '${line}':\n${logged}")
  endif()
endforeach()
run_game(framework_data_en --language EN)
run_game(framework_data_prefix --resources-path-prefix ../)
run_game(framework_data_prefix --resources-path-prefix /etc/)

# The record is a plain row of the database in the user data folder.
find_program(SQLITE3 sqlite3)
if(NOT SQLITE3)
  message(FATAL_ERROR "the sqlite3 shell is missing (scripts/deps.sh installs it): the database cannot be checked")
endif()
execute_process(COMMAND ${SQLITE3} ${WORK}/user/records.db "select store, type from records order by store, type"
                RESULT_VARIABLE rc OUTPUT_VARIABLE rows)
if(NOT rc EQUAL 0 OR NOT rows STREQUAL "settings|1\n")
  message(FATAL_ERROR "the database holds '${rows}' (${rc}), not the saved record")
endif()
