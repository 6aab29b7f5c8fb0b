# The run at real time: one first fiscalization against the printer emulator and the
# service stand-in (about two minutes), its wall time beside the least the protocol
# allows and the process CPU over it. Shares the fault matrix's rig.
set(kestrano_tests_dir ${PROJECT_SOURCE_DIR}/tests)
add_executable(bench_run run/bench_run.cpp
  ${kestrano_tests_dir}/faults/runrig.cpp ${kestrano_tests_dir}/run/fakes.cpp ${kestrano_tests_dir}/run/fakes.h
  ${kestrano_tests_dir}/printer/support/emulatorprocess.cpp ${kestrano_tests_dir}/service/standin.cpp)
target_include_directories(bench_run PRIVATE ${kestrano_tests_dir} ${kestrano_tests_dir}/faults
  ${kestrano_tests_dir}/printer/support ${kestrano_tests_dir}/service)
target_link_libraries(bench_run PRIVATE kestrano_app benchmark::benchmark)
target_compile_definitions(bench_run PRIVATE
  KESTRANO_PRINTER_EMULATOR="$<TARGET_FILE:printer-emulator>"
  KESTRANO_SAMPLE_RECORDS="${PROJECT_SOURCE_DIR}/tools/service-standin/sample-records.txt"
  KESTRANO_BUILD_TOOLS_DIR="${PROJECT_BINARY_DIR}/tools")
add_dependencies(bench_run printer-emulator service-standin)
kestrano_warnings(bench_run)
