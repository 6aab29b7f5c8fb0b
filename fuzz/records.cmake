# libFuzzer target for the record parser, and a five-second pass over its seed
# corpus under ctest. New inputs go to a scratch folder of the build, never to the
# seeds in the source tree.
add_executable(fuzz_records
  ${CMAKE_CURRENT_SOURCE_DIR}/records.cpp
  ${PROJECT_SOURCE_DIR}/service/records.cpp)
target_include_directories(fuzz_records PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(fuzz_records PRIVATE Qt6::Core)
target_compile_options(fuzz_records PRIVATE
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_link_options(fuzz_records PRIVATE -fsanitize=fuzzer,address,undefined)
kestrano_warnings(fuzz_records)

set(fuzz_records_scratch ${CMAKE_CURRENT_BINARY_DIR}/corpus-records)
file(MAKE_DIRECTORY ${fuzz_records_scratch})
add_test(NAME fuzz_records_smoke
  COMMAND fuzz_records -max_total_time=5 ${fuzz_records_scratch} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/records)
set_tests_properties(fuzz_records_smoke PROPERTIES
  LABELS fuzz WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} TIMEOUT 120)
