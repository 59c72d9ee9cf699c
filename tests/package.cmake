# The Debian package, as a Debian user meets it: built with scripts/package.sh, clean
# under lintian, installed with apt-get, the installed program started as an ordinary
# user and as root, each keeping its state in its own data folder and never in the
# program folder, and purged leaving nothing behind but that data.
#
# It installs into /usr, so it runs only as root with apt-get (a fresh CI machine);
# elsewhere it reports a skip. Included from tests/CMakeLists.txt it registers the
# test; the test runs this same file as a script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    add_test(NAME package COMMAND sh -c
        "[ \"$(id -u)\" = 0 ] && command -v apt-get >/dev/null || exit 77; exec \"$@\"" sh
        ${CMAKE_COMMAND}
        -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
        -DPACKAGE_BUILD_DIR=${CMAKE_BINARY_DIR}/package-build
        -DVERSION=${PROJECT_VERSION}
        -P ${CMAKE_CURRENT_LIST_FILE})
    # A build of its own, in Release with the package's settings, takes a while.
    set_tests_properties(package PROPERTIES TIMEOUT 1800 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
    return()
endif()

cmake_minimum_required(VERSION 3.25)

set(TEST_NAME package)
include(${CMAKE_CURRENT_LIST_DIR}/installsupport.cmake)

set(package tessavue-projections)
set(program_dir /usr/lib/${package})
set(apt_get apt-get -y -q -o DPkg::Lock::Timeout=300)

# Removing the package would take a user's own install with it.
execute_process(COMMAND dpkg-query -W -f=\${Status} ${package}
    OUTPUT_VARIABLE status ERROR_QUIET)
if(status MATCHES "installed")
    fail("${package} is installed on this machine; remove it before running this test")
endif()

# Built with the one command the README gives.
execute_process(COMMAND bash ${SOURCE_DIR}/scripts/package.sh ${PACKAGE_BUILD_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
    OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${PACKAGE_BUILD_DIR}/${package}_${VERSION}_${arch}.deb)
if(NOT rc EQUAL 0 OR NOT EXISTS ${deb})
    fail("scripts/package.sh did not build ${deb} (${rc}):\n${out}")
endif()

# Every warning either fixed or overridden with its reason.
run(lintian --fail-on error,warning ${deb})

# The package declares the font the screens ask for by name.
execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
if(NOT depends MATCHES "(^|, )fonts-liberation2(,|\n|$)" OR NOT depends MATCHES "libqt6widgets6")
    fail("the package's Depends lacks fonts-liberation2 or the Qt libraries: ${depends}")
endif()

# The files the package ships, to check after the purge that none is left.
execute_process(COMMAND dpkg-deb --fsys-tarfile ${deb} COMMAND tar -t
    OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
set(shipped)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\\./" "/" entry "${entry}")
    if(NOT entry MATCHES "/$")
        list(APPEND shipped ${entry})
    endif()
endforeach()
foreach(expected /usr/bin/${package} ${program_dir}/${package} ${program_dir}/license.txt
        /usr/share/man/man1/${package}.1.gz /usr/share/doc/${package}/copyright)
    if(NOT expected IN_LIST shipped)
        fail("the package does not ship ${expected}")
    endif()
endforeach()

run(${apt_get} install ${deb})
set(CLEANUP ${apt_get} purge ${package})

# A user's first start: the state lands in that user's data folder.
set(user_home ${SCRATCH}/user)
file(MAKE_DIRECTORY ${user_home})
as_nobody(${user_home} nobody)
start_installed("as a user" ${user_home} "${nobody}" /usr/bin/${package})
expect_first_line(${user_home}/.local/share/${package}/agree.dat "no")

# Root may write the program folder, yet its state too goes to its own data folder;
# the program folder keeps exactly what the package put there.
set(root_home ${SCRATCH}/root)
file(MAKE_DIRECTORY ${root_home})
file(GLOB before ${program_dir}/*)
start_installed("as root" ${root_home} "" /usr/bin/${package})
if(NOT EXISTS ${root_home}/.local/share/${package}/agree.dat)
    fail("root's start kept no state in its own data folder")
endif()
file(GLOB after ${program_dir}/*)
if(NOT before STREQUAL after)
    fail("running as root changed the program folder: ${after}")
endif()
execute_process(COMMAND dpkg --verify ${package} OUTPUT_VARIABLE changed)
if(NOT changed STREQUAL "")
    fail("installed files changed after running the program:\n${changed}")
endif()

unset(CLEANUP)
run(${apt_get} purge ${package})
foreach(path IN LISTS shipped ITEMS ${program_dir} /usr/share/doc/${package})
    if(EXISTS ${path})
        fail("${path} is left after the purge")
    endif()
endforeach()
# The users' own data stays theirs.
expect_first_line(${user_home}/.local/share/${package}/agree.dat "no")

remove_scratch()
message(STATUS "package test: built, checked, installed, started and purged ${deb}")
