# The golden screens (tests/golden_tests.cpp, part of unit_tests): they decode
# the expected pictures and write diff images into the build folder.
target_link_libraries(unit_tests PRIVATE PNG::PNG)
target_compile_definitions(unit_tests PRIVATE STRIDEMETRICA_BINARY_DIR="${CMAKE_BINARY_DIR}")
