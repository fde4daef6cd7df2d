// Ways of doing the same work timed in turn within one benchmark run, so that a busy machine
// slows them alike. The run reports the median time of each way and, for each but the first,
// its ratio to the first.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace tillora::bench {

class SideBySide {
  public:
    // `baseline`: the way the others are measured against.
    explicit SideBySide(std::string baseline) : baseline_(std::move(baseline)) {}

    // Runs `work` once and books its wall time to the way named.
    template <class F>
    void run(const std::string& way, F&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times_[way].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }

    // Books a figure measured otherwise (the CPU time of a child process, say) to the way named.
    void book(const std::string& way, double ms) { times_[way].push_back(ms); }

    // Counters: "<way>_ms" for each way, "<way>_ratio" for each way but the baseline.
    void report(benchmark::State& state) const {
        const double base = median(baseline_);
        for (const auto& [way, times] : times_) {
            const double t = median(way);
            state.counters[way + "_ms"] = t;
            if (way != baseline_) state.counters[way + "_ratio"] = base > 0 ? t / base : 0;
        }
    }

    // Counter "<way>_ratio", or the one named, for a way measured against a floor of its own,
    // not the baseline.
    void reportAgainst(benchmark::State& state, const std::string& way, const std::string& floor,
                       const std::string& counter = {}) const {
        const double base = median(floor);
        state.counters[counter.empty() ? way + "_ratio" : counter] =
            base > 0 ? median(way) / base : 0;
    }

  private:
    double median(const std::string& way) const {
        const auto it = times_.find(way);
        if (it == times_.end() || it->second.empty()) return 0;
        std::vector<double> v = it->second;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    }

    std::string baseline_;
    std::map<std::string, std::vector<double>> times_;
};

}  // namespace tillora::bench
