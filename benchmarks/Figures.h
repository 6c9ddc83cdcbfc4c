#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace brellix::bench {

/// Prints one line for each measured figure, and remembers whether any missed its limit.
class Figures
{
public:
    void atMost(const std::string &name, double value, double limit, const std::string &unit)
    {
        const bool met = value <= limit;
        m_hasMissed |= !met;
        std::printf("%-4s %-68s %9.3f %-3s (limit %g)\n", met ? "ok" : "MISS", name.c_str(), value,
                    unit.c_str(), limit);
        std::fflush(stdout);
    }

    /// A figure that others are measured against, which has no limit of its own.
    void reference(const std::string &name, double value, const std::string &unit)
    {
        std::printf("%-4s %-68s %9.3f %s\n", "", name.c_str(), value, unit.c_str());
        std::fflush(stdout);
    }

    int exitCode() const { return m_hasMissed ? 1 : 0; }

private:
    bool m_hasMissed = false;
};

template <typename Action>
double millisecondsOf(Action &&action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

inline double percentile(std::vector<double> samples, int percent)
{
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

/// The resident memory of a process, by default of this one.
inline double residentMegabytes(const std::string &pid = "self")
{
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace brellix::bench
