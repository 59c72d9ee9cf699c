# The end-to-end tests: the built program, unchanged, on a private X server, driven
# through its real menus and buttons. They need the packages of `scripts/setup.sh test`.
option(TESSAVUE_E2E "Run the end-to-end tests on a private X server" ON)
if(NOT TESSAVUE_E2E)
    return()
endif()

# Prints the sheets' drawing records, so the tests check the window against them.
add_executable(e2e-sheetdump ${CMAKE_CURRENT_SOURCE_DIR}/e2e/sheetdump.cpp)
target_link_libraries(e2e-sheetdump PRIVATE tessavue_drawings)

add_test(NAME e2e
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run-e2e.sh
        $<TARGET_FILE:tessavue-projections>
        $<TARGET_FILE:e2e-sheetdump>
        ${CMAKE_BINARY_DIR}/e2e-artifacts)
# The information screens' tests run once those screens are part of the build.
if(TARGET tessavue_info)
    set(e2e_info_screens 1)
else()
    set(e2e_info_screens 0)
endif()
set_tests_properties(e2e PROPERTIES
    ENVIRONMENT "TESSAVUE_E2E_INFO_SCREENS=${e2e_info_screens}"
    TIMEOUT 900
    RUN_SERIAL TRUE)
