# Translations of the program's texts. The .ts files in this folder are the sources;
# the .qm files are built from them and embedded into the program under :/i18n.
#
#   cmake --build <build> --target update_translations
#
# rescans every source file for translatable texts and brings the .ts files up to
# date; translate the entries it marks unfinished (Qt Linguist, or any editor).
# The test translations_complete fails while any entry is unfinished or missing.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(TESSAVUE_TS_FILES ${CMAKE_SOURCE_DIR}/translations/tessavue-projections_de.ts)
# Locations churn with every edit and would make merges of the .ts files conflict;
# texts are found by their context and source text alone.
set(TESSAVUE_LUPDATE_OPTIONS -locations none -no-obsolete -no-ui-lines)

# Every source file of the program, wherever it lives, so that a new folder or code
# moved between folders is scanned without anyone having to list it here.
function(tessavue_translated_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/*.h)
    string(REPLACE "." "\\." root "${CMAKE_SOURCE_DIR}")
    list(FILTER sources EXCLUDE REGEX "^${root}/(tests|bench|build[^/]*|\\.[^/]*)/")
    string(REPLACE "." "\\." binary "${CMAKE_BINARY_DIR}")
    list(FILTER sources EXCLUDE REGEX "^${binary}/")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(tessavue_add_translations target)
    tessavue_translated_sources(sources)
    qt_add_translations(${target}
        TS_FILES ${TESSAVUE_TS_FILES}
        SOURCES ${sources}
        INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}
        LUPDATE_OPTIONS ${TESSAVUE_LUPDATE_OPTIONS}
        RESOURCE_PREFIX /i18n)
    # The source list for the completeness check, which runs lupdate on a copy.
    string(REPLACE ";" "\n" listing "${sources}")
    file(WRITE ${CMAKE_BINARY_DIR}/translations/sources.lst "${listing}\n")
endfunction()

# The completeness check as a test; the sources list is written at configure time.
function(tessavue_add_translation_check)
    add_test(NAME translations_complete
        COMMAND ${CMAKE_COMMAND}
            -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
            -DSOURCES=${CMAKE_BINARY_DIR}/translations/sources.lst
            -DINCLUDE=${CMAKE_SOURCE_DIR}
            "-DTS_FILES=${TESSAVUE_TS_FILES}"
            -DWORK_DIR=${CMAKE_BINARY_DIR}/translations/check
            -P ${CMAKE_SOURCE_DIR}/translations/check.cmake)
endfunction()
