cmake_policy(SET CMP0012 NEW)
# Plays SCRIPT with DRIVER on a fresh data folder in FOLDER, where its screenshots land too.
# A line "# options: ..." in the script adds to the command line.
# A line "die" kills the driver there; what follows it is played by a new driver on the folder that the kill left.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(STRINGS ${SCRIPT} options REGEX "^# options:")
string(REPLACE "# options:" "" options "${options}")
separate_arguments(options UNIX_COMMAND "${options}")

file(READ ${SCRIPT} rest)
if(NOT rest MATCHES "(^|\n)die\n")
    execute_process(COMMAND ${DRIVER} --data-dir data ${options} ${SCRIPT}
                    WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

# The parts are written to FOLDER, so their includes are made to name the script's own folder.
cmake_path(GET SCRIPT PARENT_PATH here)
string(REGEX REPLACE "(^|\n)include ([^\n]*)" "\\1include ${here}/\\2" rest "\n${rest}")
set(part 0)
while(TRUE)
    string(FIND "${rest}" "\ndie\n" at)
    if(at EQUAL -1)
        file(WRITE ${FOLDER}/part-${part}.txt "${rest}")
        execute_process(COMMAND ${DRIVER} --data-dir data ${options} part-${part}.txt
                        WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
        break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} played)
    math(EXPR after "${at} + 5")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    set(rest "\n${rest}")
    file(WRITE ${FOLDER}/part-${part}.txt "${played}\ndie\n")
    execute_process(COMMAND ${DRIVER} --data-dir data ${options} part-${part}.txt
                    WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE result)
    if(NOT result MATCHES "killed")
        message(FATAL_ERROR "part ${part} of ${SCRIPT} ended with ${result} before its kill")
    endif()
    math(EXPR part "${part} + 1")
endwhile()
