// Window figures.
//
//   FiveSecondWait   process CPU used by one 5 s core::Wait at real time with nothing
//                    to wake it (target: under 10 ms)
//   StartUp          from starting the program to the end of its main window's first
//                    paint, the CPU of the whole run and the peak RSS, for the
//                    program's start-up and for a minimal Qt Widgets window measured
//                    in the same run (target: time and RSS within 1.3 times the
//                    minimal program's)
//
// The start-up runs window-startup-probe (the program's start-up) and
// window-minimal-probe (Qt Widgets only) on the offscreen platform, so the figures
// leave out the window system.

#include "core/wait.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace std::chrono_literals;

namespace {

constexpr int kStartUpRuns = 20;

long long clockMicroseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

void FiveSecondWait(benchmark::State &state)
{
    double cpuMs = 0;
    for (auto _ : state) {
        const long long before = clockMicroseconds(CLOCK_PROCESS_CPUTIME_ID);
        core::sleepFor(5000ms);
        cpuMs += (clockMicroseconds(CLOCK_PROCESS_CPUTIME_ID) - before) / 1000.0;
    }
    state.counters["process_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FiveSecondWait)->Iterations(2)->Unit(benchmark::kMillisecond);

struct StartUpSample {
    double milliseconds = 0; // wall clock, spawn to first paint
    double cpuMilliseconds = 0; // user and system CPU of the whole run, less sensitive to load
    double peakRssMb = 0;
};

// Runs a probe once: time from the spawn to the first paint it reports, and its peak
// resident set.
bool runProbe(const char *probe, StartUpSample &sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(probe), nullptr};

    const long long started = clockMicroseconds(CLOCK_MONOTONIC);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }

    std::string reply;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        reply.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || reply.empty())
        return false;
    sample.milliseconds = (std::atoll(reply.c_str()) - started) / 1000.0;
    sample.peakRssMb = usage.ru_maxrss / 1024.0;
    auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    sample.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Figures {
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    std::vector<double> peakRssMb;
    void add(const StartUpSample &sample)
    {
        milliseconds.push_back(sample.milliseconds);
        cpuMilliseconds.push_back(sample.cpuMilliseconds);
        peakRssMb.push_back(sample.peakRssMb);
    }
};

Figures g_kestrano;
Figures g_minimal;

// Each iteration starts the minimal program and then the program, so that both meet
// the same load on a shared machine. The iteration time is the program's start-up.
void StartUp(benchmark::State &state)
{
    for (auto _ : state) {
        StartUpSample minimal;
        StartUpSample kestrano;
        if (!runProbe(KESTRANO_MINIMAL_PROBE, minimal) || !runProbe(KESTRANO_STARTUP_PROBE, kestrano)) {
            state.SkipWithError("a start-up probe failed");
            return;
        }
        g_minimal.add(minimal);
        g_kestrano.add(kestrano);
        state.SetIterationTime(kestrano.milliseconds / 1000.0);
    }
    state.counters["minimal_ms"] = median(g_minimal.milliseconds);
    state.counters["kestrano_ms"] = median(g_kestrano.milliseconds);
    state.counters["minimal_cpu_ms"] = median(g_minimal.cpuMilliseconds);
    state.counters["kestrano_cpu_ms"] = median(g_kestrano.cpuMilliseconds);
    state.counters["minimal_rss_MB"] = median(g_minimal.peakRssMb);
    state.counters["kestrano_rss_MB"] = median(g_kestrano.peakRssMb);
}
BENCHMARK(StartUp)->Iterations(kStartUpRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

void printStartUpSummary()
{
    if (g_kestrano.milliseconds.empty())
        return;
    const double kestranoMs = median(g_kestrano.milliseconds);
    const double minimalMs = median(g_minimal.milliseconds);
    const double kestranoCpu = median(g_kestrano.cpuMilliseconds);
    const double minimalCpu = median(g_minimal.cpuMilliseconds);
    const double kestranoMb = median(g_kestrano.peakRssMb);
    const double minimalMb = median(g_minimal.peakRssMb);
    std::printf("\nstart-up to first paint, median of %d: kestrano %.1f ms, minimal %.1f ms, ratio %.2f "
                "(target <= 1.30)\n",
                kStartUpRuns, kestranoMs, minimalMs, kestranoMs / minimalMs);
    std::printf("CPU of the whole run, median: kestrano %.1f ms, minimal %.1f ms, ratio %.2f\n", kestranoCpu,
                minimalCpu, kestranoCpu / minimalCpu);
    std::printf("peak RSS, median: kestrano %.1f MB, minimal %.1f MB, ratio %.2f (target <= 1.30)\n", kestranoMb,
                minimalMb, kestranoMb / minimalMb);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printStartUpSummary();
    return 0;
}
