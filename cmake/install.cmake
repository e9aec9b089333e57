# Installation (cmake --install build --prefix P) and the Debian package
# (tools/build-deb, through CPack): the programs, their manual pages, the desktop
# entry, the hicolor icons, the AppStream metainfo with a screenshot made by the
# simulator, and the sample year.
include(GNUInstallDirs)
set(app_id org.stridemetrica.Stridemetrica)

# The metainfo's screenshot: the simulator's main menu, scaled to the 4:3 shape.
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
set(screenshot_dir "${CMAKE_BINARY_DIR}/screenshots")
add_custom_command(
    OUTPUT "${screenshot_dir}/main-menu.png"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${screenshot_dir}/year"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/examples/89.DAT" "${screenshot_dir}/year/"
    COMMAND sh -c "printf 'key x\\nsnap menu\\nkey E\\n' | \"$1\" --dir \"$2/year\" --snap-dir \"$2\" -" sh
            $<TARGET_FILE:stridemetrica-sim> "${screenshot_dir}"
    COMMAND "${IMAGEMAGICK_CONVERT}" "${screenshot_dir}/menu.png" -sample "1280x960!"
            "${screenshot_dir}/main-menu.png"
    DEPENDS stridemetrica-sim
    COMMENT "Taking the main menu's screenshot in the simulator"
    VERBATIM)
add_custom_target(stridemetrica_screenshot ALL DEPENDS "${screenshot_dir}/main-menu.png")

install(TARGETS stridemetrica-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET stridemetrica)
    install(TARGETS stridemetrica RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET stridemetrica-data)
    install(TARGETS stridemetrica-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(man_pages "${CMAKE_SOURCE_DIR}/docs/man/stridemetrica.1" "${CMAKE_SOURCE_DIR}/docs/man/stridemetrica-sim.1")
if(EXISTS "${CMAKE_SOURCE_DIR}/docs/man/stridemetrica-data.1")
    list(APPEND man_pages "${CMAKE_SOURCE_DIR}/docs/man/stridemetrica-data.1")
endif()
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES "data/${app_id}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "data/${app_id}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "data/stridemetrica.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${app_id}.svg)
foreach(size ${icon_sizes})
    install(FILES "${icon_dir}/${size}x${size}/stridemetrica.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${app_id}.png)
endforeach()
install(FILES examples/89.DAT DESTINATION ${CMAKE_INSTALL_DATADIR}/stridemetrica)
install(FILES "${screenshot_dir}/main-menu.png" DESTINATION ${CMAKE_INSTALL_DATADIR}/stridemetrica/screenshots)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# An install into a fresh prefix, its desktop entry and metainfo validated.
add_test(NAME install.validate
    COMMAND "${CMAKE_SOURCE_DIR}/tests/package/install_test.sh" "${CMAKE_BINARY_DIR}"
            "${CMAKE_BINARY_DIR}/install-test")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stridemetrica)
set(CPACK_PACKAGE_VERSION ${STRIDEMETRICA_VERSION})
set(CPACK_PACKAGE_CONTACT "STRIDEMETRICA developers <stridemetrica@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "training log for runners in the style of a 1980s PC program")
set(CPACK_PACKAGE_DESCRIPTION
    "Type training runs and races; see a month as pace bars or a table, the year's monthly
averages and races, and coaching advice, on a 640x200 16-colour screen in a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package installed into a fresh Debian 12 root: opt-in, as it needs root and
# Debian's mirror.
option(STRIDEMETRICA_FRESH_ROOT_TEST "Test the Debian package in a fresh root (needs root and mmdebstrap)" OFF)
if(STRIDEMETRICA_FRESH_ROOT_TEST)
    add_test(NAME package.deb_in_fresh_root COMMAND "${CMAKE_SOURCE_DIR}/tests/package/deb_in_fresh_root.sh")
    set_tests_properties(package.deb_in_fresh_root PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200)
endif()
