# The web page's own tests: the pure parts of the browser backend (key codes,
# the year-file check) as unit tests, and the page itself in chromium, its
# picture compared with the simulator's. The page is built by tools/build-web
# with emscripten; the browser test skips (77) without emscripten, chromium or node.
if(NOT BUILD_TESTING)
    return()
endif()
add_executable(web_tests tests/web/dom_keys_tests.cpp tests/web/year_file_check_tests.cpp
                         src/platform/web/dom_keys.cpp src/platform/web/year_file_check.cpp)
target_link_libraries(web_tests PRIVATE stridemetrica_window stridemetrica_year_data
                                        GTest::gtest_main)
target_compile_definitions(web_tests PRIVATE STRIDEMETRICA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
gtest_discover_tests(web_tests DISCOVERY_TIMEOUT 60)

# The page is the same whatever the host build's sanitizers, so it is tested once.
if(NOT STRIDEMETRICA_SANITIZE)
    add_test(NAME web.browser
        COMMAND "${CMAKE_SOURCE_DIR}/tests/web/browser_test.sh" $<TARGET_FILE:stridemetrica-sim>
                "${CMAKE_BINARY_DIR}/web" "${CMAKE_BINARY_DIR}/web-test")
    set_tests_properties(web.browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()

# The web build's number conversions against the native ones.
add_executable(web_number_check tests/web/number_check.cpp)
target_link_libraries(web_number_check PRIVATE stridemetrica_numbers)
add_test(NAME web.numbers
    COMMAND "${CMAKE_SOURCE_DIR}/tests/web/number_check.sh" $<TARGET_FILE:web_number_check>
            "${CMAKE_BINARY_DIR}/web-numbers")
set_tests_properties(web.numbers PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
