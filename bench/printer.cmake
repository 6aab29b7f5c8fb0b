# Printer link figures against the emulator: reply pickup latency, and (with --cpu)
# the process CPU of one unanswered command at real time.
add_executable(bench_printer printer/bench_printer.cpp ${PROJECT_SOURCE_DIR}/tests/printer/support/emulatorprocess.cpp)
target_include_directories(bench_printer PRIVATE ${PROJECT_SOURCE_DIR}/tests/printer/support)
target_link_libraries(bench_printer PRIVATE kestrano_printer benchmark::benchmark)
target_compile_definitions(bench_printer PRIVATE KESTRANO_PRINTER_EMULATOR="$<TARGET_FILE:printer-emulator>")
add_dependencies(bench_printer printer-emulator)
kestrano_warnings(bench_printer)
