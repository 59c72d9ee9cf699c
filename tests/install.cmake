# An install into a scratch prefix, checked the way a desktop and a user meet it:
# the files in their places, the desktop entry and the AppStream data valid and
# pointing at what was installed, and the installed program starting from a folder
# its user cannot write, with its state in that user's data folder.
#
# Included from tests/CMakeLists.txt it registers the test; the test runs this same
# file as a script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    include(GNUInstallDirs)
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
        -DBINDIR=${CMAKE_INSTALL_BINDIR} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
        -DDATADIR=${CMAKE_INSTALL_DATADIR} -DMANDIR=${CMAKE_INSTALL_MANDIR}
        -DVERSION=${PROJECT_VERSION}
        -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
        -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(install PROPERTIES TIMEOUT 120)
    tessavue_skips_without_tool(install)
    return()
endif()

cmake_minimum_required(VERSION 3.25)

set(TEST_NAME install)
include(${CMAKE_CURRENT_LIST_DIR}/installsupport.cmake)

set(app_id com.example.TessavueProjections)
set(prefix ${SCRATCH}/prefix)
set(home ${SCRATCH}/home)
set(program_dir ${prefix}/${LIBDIR}/tessavue-projections)
set(user_dir ${home}/.local/share/tessavue-projections)
set(launcher ${prefix}/${BINDIR}/tessavue-projections)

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
set(desktop ${prefix}/${DATADIR}/applications/${app_id}.desktop)
set(metainfo ${prefix}/${DATADIR}/metainfo/${app_id}.metainfo.xml)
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
if(NOT EXISTS ${prefix}/${BINDIR}/${exec})
    fail("the desktop entry starts '${exec}', which is not in ${prefix}/${BINDIR}")
endif()
desktop_value(${desktop} Icon icon)
foreach(size 64 128 256)
    set(png ${prefix}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${icon}.png)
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

# The manual page, compressed, for this version.
set(man_page ${prefix}/${MANDIR}/man1/tessavue-projections.1.gz)
if(NOT EXISTS ${man_page})
    fail("the manual page ${man_page} was not installed")
endif()
execute_process(COMMAND gzip -dc ${man_page} OUTPUT_VARIABLE man_text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT man_text MATCHES "\n\\.TH TESSAVUE-PROJECTIONS 1 [^\n]*\"Tessavue Projections ${VERSION}\"")
    fail("${man_page} is not this version's manual page")
endif()

# The installed program, started by a user who cannot write its folder: as root that
# is 'nobody' (root writes anywhere); anyone else gets the folder's write bits taken.
set(as_user)
if(uid EQUAL 0)
    as_nobody(${home} as_user)
else()
    run(chmod -R a-w ${program_dir})
endif()
# A menu may reach the launcher through a link; it must still find the program.
file(MAKE_DIRECTORY ${home}/bin)
file(CREATE_LINK ${launcher} ${home}/bin/tessavue-projections SYMBOLIC)

# First start: the agreement, with the state copied into the user's folder.
start_installed("first start" ${home} "${as_user}" ${launcher})
expect_first_line(${user_dir}/agree.dat "no")
expect_first_line(${program_dir}/agree.dat "no")

# Accepted: straight to the main window, through the link.
file(WRITE ${user_dir}/agree.dat "yes\r\n")
if(uid EQUAL 0)
    run(chown -R 65534:65534 ${home})
endif()
start_installed("accepted, through a link" ${home} "${as_user}" ${home}/bin/tessavue-projections)
expect_first_line(${user_dir}/agree.dat "yes")
expect_first_line(${program_dir}/agree.dat "no")

remove_scratch()
message(STATUS "install test: installed, validated and started from a temporary prefix")
