# Packaging -- what `cmake --install` puts under the prefix, and the Debian
# package `cpack -G DEB` builds from it.

include(GNUInstallDirs)

# sizetags finds pagefetch beside itself, so both go to the same directory.
install(TARGETS sizetags pagefetch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/sizetags.1 man/pagefetch.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME "sizetags")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "sizetags maintainers <maintainers@sizetags.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "puts the sizes of a page's downloads into the page; with a minimal HTTP/1.0 client")
set(CPACK_DEBIAN_PACKAGE_SECTION "web")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Run-time dependencies are read off the binaries; libssl is named here,
# because pagefetch opens it with dlopen, out of sight of that scan.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libssl${OPENSSL_VERSION_MAJOR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
include(CPack)
