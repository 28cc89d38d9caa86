#pragma once
// An operation and its floor timed round by round in turns, so that both
// meet the machine in the same state, and the medians of each with their
// ratio. Each round may first run an untimed set-up for each side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace quarvel::bench {

struct PairedTimes {
    double operation = 0; // milliseconds, the median
    double floor = 0;
    double ratio() const { return operation / floor; }
};

inline double medianOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template <class Work> double millisecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// rounds of floor then operation; the order swaps every round, so that
// neither always runs on the cache the other left.
template <class Operation, class Floor, class SetUpOperation, class SetUpFloor>
PairedTimes paired(int rounds, Operation&& operation, Floor&& floor, SetUpOperation&& setUpOperation,
                   SetUpFloor&& setUpFloor)
{
    std::vector<double> op;
    std::vector<double> fl;
    for (int round = 0; round < rounds; ++round) {
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == (round % 2 == 0)) {
                setUpFloor();
                fl.push_back(millisecondsOf(floor));
            } else {
                setUpOperation();
                op.push_back(millisecondsOf(operation));
            }
        }
    }
    return {medianOf(op), medianOf(fl)};
}

template <class Operation, class Floor> PairedTimes paired(int rounds, Operation&& operation, Floor&& floor)
{
    return paired(
        rounds, operation, floor, [] {}, [] {});
}

inline void printPaired(const char* operation, const char* floor, const PairedTimes& t)
{
    std::printf("  %-34s %9.3f ms   %-30s %9.3f ms   ratio %5.2fx\n", operation, t.operation, floor, t.floor,
                t.ratio());
}

} // namespace quarvel::bench
