// The fiscalization run at real time: one first fiscalization against the printer
// emulator and the service stand-in, with the real serial port and HTTP client.
//
//   bench_run     about two minutes
//
// Prints the run's wall time beside the least the protocol allows: 4 s of trailing
// wait for every framed command (its first wait ends on the reply, as does the
// status probe's wait), plus the run's fixed waits. Targets: wall time within 1 % of
// that least; process CPU under 1 % of the wall time.

#include "processtimes.h"
#include "runrig.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double kTrailingWaitPerCommandS = 4.0;

struct FixedWait {
    const char *where;
    double seconds;
};

// The waits of a first fiscalization that no reply shortens.
constexpr FixedWait kFixedWaits[] = {
    {"after the fiscal data command", 6.912}, {"after the opening", 17.28},
    {"before header line 1", 6.912},          {"the reset burst's own", 6.912},
    {"after the reset", 8.64},                {"after the closing Z report", 8.64},
};

double leastWallSeconds(qsizetype frames)
{
    double seconds = kTrailingWaitPerCommandS * static_cast<double>(frames);
    for (const FixedWait &wait : kFixedWaits)
        seconds += wait.seconds;
    return seconds;
}

void BM_FirstFiscalization(benchmark::State &state)
{
    for (auto _ : state) {
        RunRig rig({}, {});
        rig.openEmulatorOnCom1();
        rig.lookUp("VBL0000001");

        const ProcessTimes times;
        rig.run();
        const double wallS = std::chrono::duration<double>(times.wall()).count();
        const double cpuS = std::chrono::duration<double>(times.cpu()).count();

        if (rig.view().messages != QStringList{QStringLiteral("Impresor Certificado Satisfactoriamente")}) {
            state.SkipWithError("the run was not certified");
            return;
        }
        const qsizetype frames = rig.emulator().eventBytes("FRAME").size();
        const double leastS = leastWallSeconds(frames);
        const double overPercent = 100.0 * (wallS - leastS) / leastS;
        const double cpuPercent = 100.0 * cpuS / wallS;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["wall_s"] = wallS;
        state.counters["least_s"] = leastS;
        state.counters["over_least_percent"] = overPercent;
        state.counters["cpu_ms"] = cpuS * 1000.0;
        state.counters["cpu_percent"] = cpuPercent;
        std::printf("first fiscalization, %lld frames: wall %.3f s, least %.3f s (%+.3f %%; target within 1 %%)\n"
                    "CPU %.1f ms = %.4f %% of the wall time (target: under 1 %%)\n",
                    static_cast<long long>(frames), wallS, leastS, overPercent, cpuS * 1000.0, cpuPercent);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("FirstFiscalization", BM_FirstFiscalization)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
