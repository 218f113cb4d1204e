# Packaging -- what `cmake --install` puts under the prefix, and the Debian
# package `cpack -G DEB` builds from it.

include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME "sizetags")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The Debian revision of this packaging of the version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(PACKAGE_FULL_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(CPACK_PACKAGE_CONTACT "sizetags maintainers <maintainers@sizetags.example>")

# Man pages and the changelog go out compressed, as Debian's policy has them;
# gzip -n keeps names and times out, so the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
set(PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
# A release date that SOURCE_DATE_EPOCH can fix.
string(TIMESTAMP PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(cmake/changelog.Debian.in ${PACKAGING_DIR}/changelog.Debian @ONLY)

function(add_gzipped_file source output)
  get_filename_component(name ${output} NAME_WLE)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PACKAGING_DIR}/${name}
                     COMMAND ${GZIP} -9nf ${PACKAGING_DIR}/${name}
                     DEPENDS ${source} VERBATIM)
endfunction()

set(GZIPPED_FILES)
foreach(page sizetags.1 pagefetch.1)
  add_gzipped_file(${PROJECT_SOURCE_DIR}/man/${page} ${PACKAGING_DIR}/${page}.gz)
  list(APPEND GZIPPED_FILES ${PACKAGING_DIR}/${page}.gz)
endforeach()
add_gzipped_file(${PACKAGING_DIR}/changelog.Debian ${PACKAGING_DIR}/changelog.Debian.gz)
add_custom_target(packaging_files ALL DEPENDS ${GZIPPED_FILES}
                                              ${PACKAGING_DIR}/changelog.Debian.gz)

# sizetags finds pagefetch beside itself, so both go to the same directory.
install(TARGETS sizetags pagefetch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PACKAGING_DIR}/sizetags.1.gz ${PACKAGING_DIR}/pagefetch.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md cmake/copyright ${PACKAGING_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puts the sizes of a web page's downloads into the page")
set(CPACK_PACKAGE_DESCRIPTION
    "sizetags reads an HTML page in which the author has marked a placeholder\n"
    "and writes a copy with the size of every linked file (over http, https\n"
    "and ftp) in place of the placeholder, with a dated run log. pagefetch,\n"
    "the minimal HTTP/1.0 client sizetags runs for its http and https links,\n"
    "can be used by hand too.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION "web")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Run-time dependencies are read off the binaries; libssl and libidn2 are
# named here, because the programs open them with dlopen, out of sight of
# that scan.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libssl${OPENSSL_VERSION_MAJOR}, libidn2-0")
# Without CA certificates every https link fails.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
include(CPack)
