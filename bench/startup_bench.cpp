// The point-of-sale program's start up to its start screen painted against a bare Qt window
// shown full screen and painted: each is a process of its own, so that loading the libraries
// counts, with a product folder installed by a first start that is not timed. On the offscreen
// platform, and on the X display that DISPLAY names (StartScreenOnX, skipped without one). Each
// start is timed on the wall ("start_screen_ratio") and by the processor time the process took
// ("start_screen_cpu_ratio", against the bare window's), which a busy machine disturbs less.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <vector>

#include "sidebyside.h"

extern char** environ;

namespace {

// The environment of this process with the product folder and the platform of the run.
class Environment {
  public:
    Environment(const QString& productFolder, const QByteArray& platform) {
        for (char** e = environ; *e; ++e) {
            const QByteArray entry(*e);
            if (!entry.startsWith("TILLORA_HOME=") && !entry.startsWith("QT_QPA_PLATFORM="))
                entries_.push_back(entry);
        }
        entries_.push_back("TILLORA_HOME=" + productFolder.toLocal8Bit());
        entries_.push_back("QT_QPA_PLATFORM=" + platform);
        for (QByteArray& entry : entries_) pointers_.push_back(entry.data());
        pointers_.push_back(nullptr);
    }
    char** get() { return pointers_.data(); }

  private:
    std::vector<QByteArray> entries_;
    std::vector<char*> pointers_;
};

// Runs a program to its end; true when it ended with 0. `cpuMs` gets the processor time it
// took, its own and the system's on its behalf.
bool run(const char* program, Environment& env, double* cpuMs = nullptr) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, env.get()) != 0) return false;
    int status = 0;
    rusage used{};
    if (wait4(pid, &status, 0, &used) != pid) return false;
    if (cpuMs)
        *cpuMs = (double(used.ru_utime.tv_sec) + double(used.ru_stime.tv_sec)) * 1e3 +
                 (double(used.ru_utime.tv_usec) + double(used.ru_stime.tv_usec)) / 1e3;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startSideBySide(benchmark::State& state, const QByteArray& platform) {
    QTemporaryDir dir;
    Environment env(dir.path() + "/product", platform);
    if (!run(TILLORA_STARTPROBE, env) || !run(TILLORA_BAREPROBE, env)) {
        state.SkipWithError("a probe did not reach its painted window");
        return;
    }
    tillora::bench::SideBySide sides("bare_window");
    bool ok = true;
    for (auto _ : state) {
        double bareCpu = 0, startCpu = 0;
        sides.run("bare_window", [&] { ok = run(TILLORA_BAREPROBE, env, &bareCpu) && ok; });
        sides.run("start_screen", [&] { ok = run(TILLORA_STARTPROBE, env, &startCpu) && ok; });
        sides.book("bare_window_cpu", bareCpu);
        sides.book("start_screen_cpu", startCpu);
    }
    if (!ok) state.SkipWithError("a probe did not reach its painted window");
    sides.report(state);
    // The processor times against each other, not against the bare window's wall time.
    sides.reportAgainst(state, "start_screen_cpu", "bare_window_cpu");
    state.counters.erase("bare_window_cpu_ratio");
}

void StartScreenAgainstBareWindow(benchmark::State& state) {
    startSideBySide(state, "offscreen");
}

void StartScreenOnX(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no X display named by DISPLAY");
        return;
    }
    startSideBySide(state, "xcb");
}

}  // namespace

BENCHMARK(StartScreenAgainstBareWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
BENCHMARK(StartScreenOnX)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
