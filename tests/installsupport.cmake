# Pieces shared by the tests that install the program and start it the way its users
# do: a scratch folder, failing with a message, and starting the installed program
# as a user who cannot write its folder. Included by install.cmake and package.cmake
# in script mode; TEST_NAME (one word) names the scratch folder and every message.

# A fresh temporary folder rather than one in the build tree: when the test runs as
# root the program runs as 'nobody', who must be able to reach it.
execute_process(COMMAND mktemp -d -t tessavue-${TEST_NAME}-test.XXXXXX
    OUTPUT_VARIABLE SCRATCH OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT IS_DIRECTORY "${SCRATCH}")
    message(FATAL_ERROR "${TEST_NAME} test: cannot make a temporary folder")
endif()
file(CHMOD ${SCRATCH} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(remove_scratch)
    # The program folder may have lost its write bits.
    execute_process(COMMAND chmod -R u+w ${SCRATCH})
    file(REMOVE_RECURSE ${SCRATCH})
endfunction()

# CLEANUP, when set, is a command that undoes what the test did outside its scratch
# folder (an installed package).
function(fail)
    string(JOIN "" message ${ARGN})
    if(CLEANUP)
        execute_process(COMMAND ${CLEANUP} OUTPUT_QUIET ERROR_QUIET)
    endif()
    remove_scratch()
    message(FATAL_ERROR "${TEST_NAME} test: ${message}")
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        string(JOIN " " command ${ARGN})
        fail("${command} failed (${rc}):\n${out}")
    endif()
endfunction()

function(expect_first_line path expected)
    if(NOT EXISTS ${path})
        fail("${path} is missing")
    endif()
    file(STRINGS ${path} lines LIMIT_COUNT 1)
    string(STRIP "${lines}" first)
    if(NOT first STREQUAL expected)
        fail("${path} holds '${first}', expected '${expected}'")
    endif()
endfunction()

# Starts the installed program (ARGN) on the offscreen platform with HOME as its home
# and AS_USER (a command prefix, possibly empty) as its identity. A start that shows
# its window stays up, so the 2 s timeout ending it is the expected outcome; env
# replaces itself with the program, so the timeout ends the program itself.
function(start_installed label home as_user)
    execute_process(
        COMMAND env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR
            HOME=${home} QT_QPA_PLATFORM=offscreen ${as_user} ${ARGN}
        TIMEOUT 2
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc MATCHES "timeout")
        fail("the installed program (${label}) ended within 2 s (${rc}):\n${out}")
    endif()
endfunction()

# The command prefix that runs a program as 'nobody' (root only), after handing it
# the folder given as its home.
function(as_nobody home out)
    find_program(SETPRIV setpriv REQUIRED)
    run(chown -R 65534:65534 ${home})
    set(${out} ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups -- PARENT_SCOPE)
endfunction()
