# The code page 437 glyphs: rendered at build time from fonts-pc's TrueType
# conversion of the IBM CGA ROM font by tools/glyph_table, into
# ${generated_dir}/cp437_glyphs.cpp; and the tests of that table.
find_package(Freetype REQUIRED)
set(STRIDEMETRICA_GLYPH_FONT "/usr/share/fonts/pc/Px_IBM_CGA.ttf" CACHE FILEPATH
    "TrueType conversion of an 8x8 PC ROM font, indexed by Unicode (fonts-pc)")
set(generated_dir "${CMAKE_BINARY_DIR}/generated")

add_executable(glyph_table tools/glyph_table/glyph_table.cpp src/platform/sim/code_page_437.cpp)
target_include_directories(glyph_table PRIVATE src)
target_link_libraries(glyph_table PRIVATE Freetype::Freetype)

add_custom_command(
    OUTPUT "${generated_dir}/cp437_glyphs.cpp"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${generated_dir}"
    COMMAND glyph_table "${STRIDEMETRICA_GLYPH_FONT}" "${generated_dir}/cp437_glyphs.cpp"
    DEPENDS glyph_table "${STRIDEMETRICA_GLYPH_FONT}"
    COMMENT "Rendering the code page 437 glyph table"
    VERBATIM)

if(BUILD_TESTING)
    add_executable(glyph_tests tests/glyphs/glyph_table_tests.cpp)
    target_link_libraries(glyph_tests PRIVATE stridemetrica_services stridemetrica_sim_backend
                                              Freetype::Freetype GTest::gtest_main)
    target_compile_definitions(glyph_tests PRIVATE
        STRIDEMETRICA_GLYPH_FONT="${STRIDEMETRICA_GLYPH_FONT}"
        STRIDEMETRICA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(glyph_tests DISCOVERY_TIMEOUT 60)
endif()
