# Window figures: CPU of one 5 s wait; start-up to the main window's first paint and
# peak RSS, beside a minimal Qt Widgets program measured in the same run.
add_executable(window-startup-probe window/startupprobe.cpp)
target_link_libraries(window-startup-probe PRIVATE kestrano_app)
kestrano_warnings(window-startup-probe)

add_executable(window-minimal-probe window/minimalprobe.cpp)
target_link_libraries(window-minimal-probe PRIVATE Qt6::Widgets)
kestrano_warnings(window-minimal-probe)

add_executable(bench_window window/bench_window.cpp)
target_link_libraries(bench_window PRIVATE kestrano_core benchmark::benchmark)
target_compile_definitions(bench_window PRIVATE
  KESTRANO_STARTUP_PROBE="$<TARGET_FILE:window-startup-probe>"
  KESTRANO_MINIMAL_PROBE="$<TARGET_FILE:window-minimal-probe>")
add_dependencies(bench_window window-startup-probe window-minimal-probe)
kestrano_warnings(bench_window)
