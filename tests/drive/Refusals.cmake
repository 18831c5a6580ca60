# A journey proves something only if the driver fails when it should, and says where and why.
# The script opens the showcase first, or else the template given as a third argument.
function(expect_refusal steps message)
    set(opening Samples/Showcase ${ARGN})
    list(GET opening -1 opening)
    file(REMOVE_RECURSE ${FOLDER})
    file(WRITE ${FOLDER}/script.txt "open ${opening}\n${steps}\n")
    execute_process(COMMAND ${DRIVER} --data-dir data --bare script.txt
                    WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status EQUAL 1 OR NOT said MATCHES "${message}")
        message(SEND_ERROR "'${steps}' ended with ${status}: ${said}")
    endif()
endfunction()

expect_refusal("expect \"Engl\"" "script.txt:2: .* is not visible")
expect_refusal("gone btnOpen 1" "is still visible")
expect_refusal("tap btnOpen\ntap field" "script.txt:3: .* is covered by .*backdrop")
expect_refusal("tap btnLocked" "is disabled")
# A character that no font has is ordinary input when a player types it, and the script goes on.
expect_refusal("tap field\ntype 𓀀\nwait 1\nshot glyph.png\nexpect \"Engl\"" "script.txt:6: .* is not visible")
expect_refusal("open Samples/Missing" "the template is missing")
expect_refusal("wait soon" "is not a number")
expect_refusal("include script.txt" "includes itself")
expect_refusal("dance" "no such command")
expect_refusal("monkey 200" "script.txt:2: monkey 200: no input leads on" Platform/BannerAd)
expect_refusal("called \"open https://*\" 1" "script.txt:2: .*: the platform was not asked for")
expect_refusal("play golf" "play takes stage, endless or daily")
