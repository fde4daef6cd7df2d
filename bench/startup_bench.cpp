// The point-of-sale program's start up to its start screen against a bare Qt window shown
// full screen: each is a process of its own, so that loading the libraries counts, with a
// product folder installed by a first start that is not timed. On the offscreen platform, and
// on the X display that DISPLAY names (StartScreenOnX, skipped without one).
#include <spawn.h>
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

// Runs a program to its end; true when it ended with 0.
bool run(const char* program, Environment& env) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, env.get()) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startSideBySide(benchmark::State& state, const QByteArray& platform) {
    QTemporaryDir dir;
    Environment env(dir.path() + "/product", platform);
    if (!run(TILLORA_STARTPROBE, env) || !run(TILLORA_BAREPROBE, env)) {
        state.SkipWithError("a probe did not reach its window");
        return;
    }
    tillora::bench::SideBySide sides("bare_window");
    bool ok = true;
    for (auto _ : state) {
        sides.run("bare_window", [&] { ok = run(TILLORA_BAREPROBE, env) && ok; });
        sides.run("start_screen", [&] { ok = run(TILLORA_STARTPROBE, env) && ok; });
    }
    if (!ok) state.SkipWithError("a probe did not reach its window");
    sides.report(state);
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
