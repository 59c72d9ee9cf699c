# Fails when a .ts file lacks a translation: lupdate rescans the sources into a copy
# of each file, so texts added since the last update show up as unfinished as well.
#   cmake -DLUPDATE=... -DSOURCES=<list file> -DINCLUDE=<source root> -DWORK_DIR=...
#         -DTS_FILES=<a;b> -P check.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(
        COMMAND ${LUPDATE} -locations none -no-obsolete -no-ui-lines -I ${INCLUDE} @${SOURCES}
                -ts ${copy}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE report
        ERROR_VARIABLE report)
    message(STATUS "${report}")
    if(NOT status EQUAL 0)
        string(APPEND failures "lupdate failed on ${name}\n")
        continue()
    endif()
    # A tr() lupdate cannot read (no context, a text that is not a literal) would
    # never be translated; lupdate says so as file:line: message.
    if(report MATCHES "[^\n]+:[0-9]+: ")
        string(APPEND failures "lupdate warns about the sources (see above)\n")
    endif()
    file(STRINGS ${copy} lines)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)</source>")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "type=\"unfinished\"")
            string(APPEND failures "${name}: not translated: ${source}\n")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}Run the update_translations target and translate these.")
endif()
