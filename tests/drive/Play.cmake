# Plays SCRIPT with DRIVER on a fresh data folder in FOLDER, where its screenshots land too.
# A line "# options: ..." in the script adds to the command line.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(STRINGS ${SCRIPT} options REGEX "^# options:")
string(REPLACE "# options:" "" options "${options}")
separate_arguments(options UNIX_COMMAND "${options}")
execute_process(COMMAND ${DRIVER} --data-dir data ${options} ${SCRIPT}
                WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
