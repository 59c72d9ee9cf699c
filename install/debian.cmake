# The Debian package, built by CPack from the same install rules (scripts/package.sh):
# tessavue-projections_<version>_<arch>.deb with the program folder under lib/, the
# launcher, the desktop files, the manual page, and the copyright file and changelog
# that every Debian package carries.
set(package_name tessavue-projections)
set(package_contact "Brondel Associates <packages@example.com>")
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${package_name})

# The copyright file in Debian's machine-readable format, its licence text taken
# from the agreement the program shows.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/license.txt license_lines)
set(license_text)
foreach(line IN LISTS license_lines)
    if(line STREQUAL "")
        string(APPEND license_text " .\n")
    else()
        string(APPEND license_text " ${line}\n")
    endif()
endforeach()
string(SUBSTRING ${TESSAVUE_RELEASE_DATE} 0 4 release_year)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Tessavue Projections
Upstream-Contact: ${package_contact}
Source: https://example.com/tessavue-projections

Files: *
Copyright: ${release_year} Brondel Associates
License: Tessavue-Projections-License
${license_text}")

# A native package's changelog: one entry for this release, dated with it.
execute_process(COMMAND date -u -R -d "${TESSAVUE_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE release_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
"${package_name} (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${package_contact}  ${release_rfc2822}
")
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
    COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog > ${changelog_gz}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
    VERBATIM)
add_custom_target(tessavue_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright ${changelog_gz}
    DESTINATION ${package_doc_dir})

# Lintian's remarks that do not apply, each with its reason.
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME ${package_name})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${package_name})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brondel Associates")
set(CPACK_PACKAGE_CONTACT ${package_contact})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.com/tessavue-projections)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens ask for Liberation Sans and Liberation Serif by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"drill for reading multiview technical drawings
Tessavue Projections is a drill program for learners of multiview (three-view)
technical drawing. Each exercise sheet holds a pictorial drawing of a
block-shaped object together with its front, top and side views.

Everything starts hidden: sketch the views on paper, then reveal the answer
group by group and compare. Six problems open from the menu, and twelve more
come one at a time in a fixed cycle that the program remembers for each user.")
include(CPack)
