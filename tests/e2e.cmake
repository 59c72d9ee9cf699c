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
set_tests_properties(e2e PROPERTIES
    TIMEOUT 900
    RUN_SERIAL TRUE)
tessavue_skips_without_tool(e2e)
