# A player of the opening stages, whose game starts straight from the title, finds the shell's record damaged.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(WRITE ${FOLDER}/first-game.txt "until logo\ninclude ${CMAKE_CURRENT_LIST_DIR}/../journeys/steps/win-stage.txt\n"
                                    "until btnPause 30\nhave stage 2\n")
function(play script)
    execute_process(COMMAND ${DRIVER} --data-dir data ${script} WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

play(first-game.txt)
string(SHA256 record TDataType)
file(GLOB records ${FOLDER}/data/*/${record})
if(NOT records)
    message(FATAL_ERROR "The first game left no record ${record}")
endif()
execute_process(COMMAND truncate -s 40 ${records} COMMAND_ERROR_IS_FATAL ANY)
play(${CMAKE_CURRENT_LIST_DIR}/lost-record.txt)

# A player of stage 40, whose copy is in the cloud, loses the whole folder of records.
file(REMOVE_RECURSE ${FOLDER}/data)
file(WRITE ${FOLDER}/stage-40.txt "include ${CMAKE_CURRENT_LIST_DIR}/../journeys/steps/reach-lobby.txt\n"
                                  "set stage 40\nrestart\nuntil UIHome 30\nwait 4\nrestart\nuntil UIHome 30\nwait 4\n")
play(stage-40.txt)
file(GLOB records ${FOLDER}/data/*/${record})
cmake_path(GET records PARENT_PATH player)
file(REMOVE_RECURSE ${player})
play(${CMAKE_CURRENT_LIST_DIR}/lost-records.txt)
