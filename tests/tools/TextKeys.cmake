cmake_policy(SET CMP0057 NEW)
# Every text key that the code or a template names literally has a row in the Localization table, and no word is
# written into a screen in English alone.
file(GLOB texts ${ROOT}/assets/tables/Localization/*.csv)
set(known "")
foreach(table ${texts})
    file(STRINGS ${table} lines)
    foreach(line ${lines})
        string(REGEX MATCH "^[^,]+" key "${line}")
        list(APPEND known "${key}")
    endforeach()
endforeach()

# Each literal that PATTERN finds in FILES, less what ALLOWED lists, as "file: text" in OUT.
function(find_texts out pattern allowed)
    set(found "")
    foreach(file ${ARGN})
        file(READ ${file} text)
        string(REGEX MATCHALL "${pattern}" uses "${text}")
        foreach(use ${uses})
            string(REGEX REPLACE "^.*\"([^\"]*)\"$" "\\1" words "${use}")
            if(NOT words IN_LIST ${allowed})
                file(RELATIVE_PATH place ${ROOT} ${file})
                list(APPEND found "${place}: ${words}")
            endif()
        endforeach()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${ROOT}/src/*.cpp ${ROOT}/src/*.h)
file(GLOB_RECURSE templates ${ROOT}/assets/resources/*.xml ${ROOT}/assets/pieces/*.xml)
find_texts(missing "(Localize|Localization|SetKey)\\(\"[^\"]+\"|<[A-Z][A-Za-z]*[^>]*[ \t]key=\"[^\"{]+\"" known
    ${sources} ${templates})
if(missing)
    list(JOIN missing "\n" missing)
    message(SEND_ERROR "texts that the Localization table lacks:\n${missing}")
endif()

# The label before the player's id, the version's "v" and "x2" read the same everywhere.
set(universal "PlayerId: " "v" "x2")
list(FILTER sources EXCLUDE REGEX "/src/devtools/")
list(FILTER templates EXCLUDE REGEX "/Samples/")
find_texts(fixed "Set[A-Za-z0-9]*([Tt]ext|Time)\\(\"[^\"]*[A-Za-z][^\"]*\"|[ \t]text=\"[^\"{]*[A-Za-z][^\"{]*\"" universal
    ${sources} ${templates})
if(fixed)
    list(JOIN fixed "\n" fixed)
    message(SEND_ERROR "words written into screens instead of taken from the Localization table:\n${fixed}")
endif()
