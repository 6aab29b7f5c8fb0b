// Printer link figures, measured against the printer emulator on a pseudo-terminal.
//
//   bench_printer          reply pickup: from the emulator writing a reply's 0x03 to the
//                          end of the command's first wait, over 100 commands
//                          (target: median under 2 ms)
//   bench_printer --cpu    also the process CPU over one unanswered command at real
//                          time, 34 s (target: under 0.1 % of a core)

#include "emulatorprocess.h"

#include "core/clock.h"
#include "printer/commandchannel.h"
#include "printer/commands.h"
#include "printer/qtserialport.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <time.h>
#include <vector>

namespace {

constexpr int kCommands = 100;

// The emulator on COM1 with the port opened and a channel on it.
struct Rig {
    explicit Rig(const QStringList &emulatorArguments)
        : emulator(emulatorArguments), port(portMapSettings(dir, {{1, emulator.devicePath()}})), channel(port)
    {
        port.setPortNumber(1);
        port.open();
    }
    QTemporaryDir dir;
    EmulatorProcess emulator;
    printer::QtSerialPort port;
    printer::CommandChannel channel;
};

// The channel logs the end of its first wait; the handler notes when that happens.
std::vector<qint64> g_firstWaitEnds;
QtMessageHandler g_previousHandler = nullptr;

void noteFirstWaitEnd(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && std::strcmp(context.category, "kestrano.printer") == 0
        && message.startsWith(QLatin1String("reply end after")))
        g_firstWaitEnds.push_back(monotonicMicroseconds());
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

qint64 processCpuMicroseconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1'000'000 + used.tv_nsec / 1'000;
}

void BM_ReplyPickup(benchmark::State &state)
{
    // Shrinks the 4 s trailing wait of each command; the first wait ends on the reply.
    core::ScopedClockScale scale(0.01);
    QLoggingCategory::setFilterRules(QStringLiteral("kestrano.printer.debug=true"));
    g_previousHandler = qInstallMessageHandler(noteFirstWaitEnd);

    std::vector<double> pickupMs;
    for (auto _ : state) {
        Rig rig({});
        g_firstWaitEnds.clear();
        for (int i = 0; i < kCommands; ++i)
            rig.channel.EnviaComando(printer::commands::statusRequest());

        std::vector<qint64> replyEnds; // each reply is written in one chunk
        for (const EmulatorProcess::Event &event : rig.emulator.events())
            if (event.kind == "TX" && event.bytes.contains('\x03'))
                replyEnds.push_back(event.microseconds);
        if (replyEnds.size() != size_t(kCommands) || g_firstWaitEnds.size() != size_t(kCommands)) {
            state.SkipWithError("a reply or a first-wait end is missing");
            break;
        }
        for (int i = 0; i < kCommands; ++i)
            pickupMs.push_back((g_firstWaitEnds[i] - replyEnds[i]) / 1000.0);
    }
    qInstallMessageHandler(g_previousHandler);
    QLoggingCategory::setFilterRules(QString());
    if (pickupMs.empty())
        return;

    std::sort(pickupMs.begin(), pickupMs.end());
    const double median = pickupMs[pickupMs.size() / 2];
    const double worst = pickupMs.back();
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = worst;
    std::printf("reply pickup over %zu commands: median %.3f ms, worst %.3f ms (target: median under 2 ms)\n",
                pickupMs.size(), median, worst);
}

void BM_UnansweredCommandCpu(benchmark::State &state)
{
    for (auto _ : state) {
        Rig rig({QStringLiteral("--silent")});
        const qint64 cpuBefore = processCpuMicroseconds();
        const qint64 wallBefore = monotonicMicroseconds();
        rig.channel.EnviaComando(printer::commands::statusRequest());
        const double cpuMs = (processCpuMicroseconds() - cpuBefore) / 1000.0;
        const double wallMs = (monotonicMicroseconds() - wallBefore) / 1000.0;
        const double percent = 100.0 * cpuMs / wallMs;
        state.counters["cpu_ms"] = cpuMs;
        state.counters["wall_ms"] = wallMs;
        state.counters["core_percent"] = percent;
        std::printf("one unanswered command: %.0f ms wall, %.3f ms CPU = %.4f %% of a core (target: under 0.1 %%)\n",
                    wallMs, cpuMs, percent);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char *> arguments;
    bool withCpu = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cpu") == 0)
            withCpu = true;
        else
            arguments.push_back(argv[i]);
    }
    benchmark::RegisterBenchmark("ReplyPickup", BM_ReplyPickup)->Iterations(1)->Unit(benchmark::kMillisecond);
    if (withCpu)
        benchmark::RegisterBenchmark("UnansweredCommandCpu", BM_UnansweredCommandCpu)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
