# The desktop application: the PNG files shared by the simulator and the window,
# the window program's options, folders and icon, their tests, and installation
# and packaging (cmake/install.cmake).
set(STRIDEMETRICA_VERSION 1.0.0)

add_library(stridemetrica_png STATIC src/platform/png/png_file.cpp)
target_include_directories(stridemetrica_png PUBLIC src)
target_link_libraries(stridemetrica_png PRIVATE PNG::PNG)
target_link_libraries(stridemetrica_sim_backend PRIVATE stridemetrica_png)
if(TARGET glyph_tests)
    target_link_libraries(glyph_tests PRIVATE stridemetrica_png)
endif()

# The hicolor icons, rendered from the one SVG artwork.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_source "${CMAKE_SOURCE_DIR}/data/stridemetrica.svg")
set(icon_dir "${CMAKE_BINARY_DIR}/icons")
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_files "")
foreach(size ${icon_sizes})
    set(icon "${icon_dir}/${size}x${size}/stridemetrica.png")
    add_custom_command(
        OUTPUT "${icon}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${icon_dir}/${size}x${size}"
        COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${icon}" "${icon_source}"
        DEPENDS "${icon_source}"
        VERBATIM)
    list(APPEND icon_files "${icon}")
endforeach()
add_custom_target(stridemetrica_icons ALL DEPENDS ${icon_files})

if(TARGET stridemetrica)
    add_custom_command(
        OUTPUT "${generated_dir}/window_icon.cpp"
        COMMAND ${CMAKE_COMMAND} -DIN=${icon_dir}/64x64/stridemetrica.png
                -DOUT=${generated_dir}/window_icon.cpp -P "${CMAKE_SOURCE_DIR}/cmake/embed_png.cmake"
        DEPENDS "${icon_dir}/64x64/stridemetrica.png" "${CMAKE_SOURCE_DIR}/cmake/embed_png.cmake"
        COMMENT "Building the window icon in"
        VERBATIM)
    target_sources(stridemetrica_sdl_backend PRIVATE "${generated_dir}/window_icon.cpp")
    target_link_libraries(stridemetrica_sdl_backend PRIVATE stridemetrica_png)

    add_library(stridemetrica_desktop STATIC src/programs/window_options.cpp
                                             src/programs/desktop_folders.cpp)
    target_include_directories(stridemetrica_desktop PUBLIC src)
    target_compile_definitions(stridemetrica_desktop PRIVATE
        STRIDEMETRICA_SOURCE_SAMPLE_YEAR="${CMAKE_SOURCE_DIR}/examples/89.DAT")
    target_link_libraries(stridemetrica PRIVATE stridemetrica_desktop)
    target_compile_definitions(stridemetrica PRIVATE STRIDEMETRICA_VERSION="${STRIDEMETRICA_VERSION}")

    if(BUILD_TESTING)
        add_executable(desktop_tests tests/programs/window_options_tests.cpp
                                     tests/programs/desktop_folders_tests.cpp)
        target_link_libraries(desktop_tests PRIVATE stridemetrica_desktop GTest::gtest_main)
        gtest_discover_tests(desktop_tests DISCOVERY_TIMEOUT 60)

        add_test(NAME window.desktop
            COMMAND "${CMAKE_SOURCE_DIR}/tests/window/desktop_test.sh" $<TARGET_FILE:stridemetrica>
                    $<TARGET_FILE:stridemetrica-sim> "${CMAKE_BINARY_DIR}/desktop-test")
        set_tests_properties(window.desktop PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
    endif()
endif()

include(cmake/install.cmake)
