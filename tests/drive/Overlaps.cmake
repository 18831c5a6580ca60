# The overlap check of a screenshot reports each fault of the sample once, and nothing that the sample means.
file(REMOVE_RECURSE ${FOLDER})
file(WRITE ${FOLDER}/script.txt "open Samples/Overlaps\nwait 1\nshot overlaps.png\n")
execute_process(COMMAND ${DRIVER} --data-dir data --bare script.txt
                WORKING_DIRECTORY ${FOLDER} OUTPUT_VARIABLE said COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "overlaps: [^\n]*" found "${said}")
set(expected
    "overlaps: overlaps.png: Opened/Overlaps/crowded \"Crowded\" and Opened/Overlaps/crowding \"Crowding\""
    "overlaps: overlaps.png: Opened/Overlaps/btnLower and Opened/Overlaps/intruder \"Intruder\""
    "overlaps: overlaps.png: Opened/Overlaps/hidden \"Hidden\" and Opened/Overlaps/strip")
if(NOT found STREQUAL expected)
    list(JOIN found "\n" found)
    message(SEND_ERROR "The overlaps found were:\n${found}")
endif()
