# Flags of the fuzz build (-DDIVARE_FUZZ=ON, clang only): every library gets libFuzzer's coverage
# instrumentation and both sanitizers; only the fuzz targets link libFuzzer's main.
# With -DDIVARE_FUZZ_COVERAGE=ON the same targets are built for source coverage instead (no
# sanitizers), so scripts/fuzz-coverage can replay a corpus and say which reader lines it reaches.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "DIVARE_FUZZ needs clang (CC=clang CXX=clang++)")
endif()
option(DIVARE_FUZZ_COVERAGE "Build the fuzz targets for source coverage, without sanitizers" OFF)
if(DIVARE_FUZZ_COVERAGE)
  add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate)
else()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
