# The packer refuses a text that a language lacks or whose placeholders differ, and names file, line, key and column.
file(REMOVE_RECURSE ${FOLDER})
file(COPY ${TABLES}/ DESTINATION ${FOLDER}/tables)
file(WRITE ${FOLDER}/tables/Localization/zz-broken.csv
     "StringId,KO,EN,JP,ZH_CN,ZH_TW,DE,RU,ES,IT,ID,TR,PT,FR\n"
     "Broken_Hole,가,a,,b,b,a,a,a,a,a,a,a,a\n"
     "Broken_Count,{0}개,{0} left,{0},{0},{0},noch {1},{0},{0},{0},{0},{0},{0},{0}\n"
     "Broken_Open,{0}개,{0} left,{0},{0},{0},{0},{0},{0},{0},{0},{0},{0},{0 restant\n")
execute_process(COMMAND ${PACKER} tables ${KEYS} zip.zip WORKING_DIRECTORY ${FOLDER}
                RESULT_VARIABLE status ERROR_VARIABLE said)
if(status EQUAL 0 OR EXISTS ${FOLDER}/zip.zip)
    message(SEND_ERROR "the broken texts were packed: ${said}")
endif()
foreach(expected "zz-broken.csv:2: Localization [0-9]+ \\(Broken_Hole\\): JP is empty"
                 "zz-broken.csv:3: Localization [0-9]+ \\(Broken_Count\\): the placeholders of DE differ"
                 "zz-broken.csv:4: Localization [0-9]+ \\(Broken_Open\\): the placeholders of FR differ"
                 "Problems: 3\n")
    if(NOT said MATCHES "${expected}")
        message(SEND_ERROR "no '${expected}' in: ${said}")
    endif()
endforeach()
