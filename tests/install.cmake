# An install into a scratch prefix, checked the way a desktop and a user meet it:
# the files in their places, the desktop entry and the AppStream data valid and
# pointing at what was installed, and the installed program starting from a folder
# its user cannot write, with its state in that user's data folder.
#
# Included from tests/CMakeLists.txt it registers the test; the test runs this same
# file as a script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    # A script cannot choose its exit code, so the validators are looked for first.
    add_test(NAME install COMMAND sh -c [[
        for tool in desktop-file-validate appstreamcli; do
            if ! command -v "$tool" >/dev/null; then
                echo "install test: skipped: $tool is missing" \
                     "(Debian packages desktop-file-utils and appstream)"
                exit 77
            fi
        done
        exec "$@"]] install-test
        ${CMAKE_COMMAND}
        -DBUILD_DIR=${CMAKE_BINARY_DIR}
        -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
        -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(install PROPERTIES TIMEOUT 120)
    tessavue_skips_without_tool(install)
    return()
endif()

cmake_minimum_required(VERSION 3.25)

# A fresh temporary folder rather than one in the build tree: when the test runs as
# root the program runs as 'nobody', who must be able to reach it.
execute_process(COMMAND mktemp -d -t tessavue-install-test.XXXXXX
    OUTPUT_VARIABLE SCRATCH OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT IS_DIRECTORY "${SCRATCH}")
    message(FATAL_ERROR "install test: cannot make a temporary folder")
endif()
file(CHMOD ${SCRATCH} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(app_id com.example.TessavueProjections)
set(prefix ${SCRATCH}/prefix)
set(home ${SCRATCH}/home)
set(program_dir ${prefix}/lib/tessavue-projections)
set(user_dir ${home}/.local/share/tessavue-projections)
set(launcher ${prefix}/bin/tessavue-projections)

function(remove_scratch)
    # The program folder may have lost its write bits.
    execute_process(COMMAND chmod -R u+w ${SCRATCH})
    file(REMOVE_RECURSE ${SCRATCH})
endfunction()

function(fail)
    string(JOIN "" message ${ARGN})
    remove_scratch()
    message(FATAL_ERROR "install test: ${message}")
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

# The value of key in the [Desktop Entry] file at path.
function(desktop_value path key out)
    file(STRINGS ${path} lines REGEX "^${key}=")
    list(GET lines 0 line)
    string(REGEX REPLACE "^${key}=" "" value "${line}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Width and height from a PNG's header; fails for anything that is not a PNG.
function(png_size path out_width out_height)
    file(READ ${path} header LIMIT 24 HEX)
    if(NOT header MATCHES "^89504e470d0a1a0a........49484452")
        fail("${path} is not a PNG")
    endif()
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    set(${out_width} ${width} PARENT_SCOPE)
    set(${out_height} ${height} PARENT_SCOPE)
endfunction()

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
file(MAKE_DIRECTORY ${home})

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The program folder, self-contained, with the first-run state.
foreach(file tessavue-projections agree.dat exercises.dat license.txt)
    if(NOT EXISTS ${program_dir}/${file})
        fail("${program_dir}/${file} was not installed")
    endif()
endforeach()
expect_first_line(${program_dir}/agree.dat "no")
expect_first_line(${program_dir}/exercises.dat "1")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${SOURCE_DIR}/install/license.txt ${program_dir}/license.txt RESULT_VARIABLE differs)
if(differs)
    fail("the installed license.txt differs from the source")
endif()

# The desktop entry, the AppStream data and the icons.
set(desktop ${prefix}/share/applications/${app_id}.desktop)
set(metainfo ${prefix}/share/metainfo/${app_id}.metainfo.xml)
foreach(file ${desktop} ${metainfo})
    if(NOT EXISTS ${file})
        fail("${file} was not installed")
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    fail("desktop-file-validate and appstreamcli are needed "
         "(Debian packages desktop-file-utils and appstream)")
endif()
run(${DESKTOP_FILE_VALIDATE} ${desktop})
run(${APPSTREAMCLI} validate --no-net ${metainfo})

desktop_value(${desktop} Exec exec)
string(REGEX REPLACE " .*" "" exec "${exec}")
if(NOT EXISTS ${prefix}/bin/${exec})
    fail("the desktop entry starts '${exec}', which is not in ${prefix}/bin")
endif()
desktop_value(${desktop} Icon icon)
foreach(size 64 128 256)
    set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
    if(NOT EXISTS ${png})
        fail("the desktop entry's icon '${icon}' has no ${size}x${size} image")
    endif()
    png_size(${png} width height)
    if(NOT width EQUAL size OR NOT height EQUAL size)
        fail("${png} is ${width}x${height}, expected ${size}x${size}")
    endif()
endforeach()
file(READ ${metainfo} metainfo_text)
if(NOT metainfo_text MATCHES "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>")
    fail("the AppStream data does not name ${app_id}.desktop as its launchable")
endif()

# The installed program, started by a user who cannot write its folder: as root that
# is 'nobody' (root writes anywhere); anyone else gets the folder's write bits taken.
set(as_user)
if(uid EQUAL 0)
    find_program(SETPRIV setpriv REQUIRED)
    set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups --)
    run(chown -R 65534:65534 ${home})
else()
    run(chmod -R a-w ${program_dir})
endif()
# A menu may reach the launcher through a link; it must still find the program.
file(MAKE_DIRECTORY ${home}/bin)
file(CREATE_LINK ${launcher} ${home}/bin/tessavue-projections SYMBOLIC)

# env replaces itself with the program, so the timeout ends the program itself.
function(start_installed label)
    execute_process(
        COMMAND env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR
            HOME=${home} QT_QPA_PLATFORM=offscreen ${as_user} ${ARGN}
        TIMEOUT 2
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc MATCHES "timeout")
        fail("the installed program (${label}) ended within 2 s (${rc}):\n${out}")
    endif()
endfunction()

# First start: the agreement, with the state copied into the user's folder.
start_installed("first start" ${launcher})
expect_first_line(${user_dir}/agree.dat "no")
expect_first_line(${program_dir}/agree.dat "no")

# Accepted: straight to the main window, through the link.
file(WRITE ${user_dir}/agree.dat "yes\r\n")
if(uid EQUAL 0)
    run(chown -R 65534:65534 ${home})
endif()
start_installed("accepted, through a link" ${home}/bin/tessavue-projections)
expect_first_line(${user_dir}/agree.dat "yes")
expect_first_line(${program_dir}/agree.dat "no")

remove_scratch()
message(STATUS "install test: installed, validated and started from a temporary prefix")
