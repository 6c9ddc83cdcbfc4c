/*
 * Times calculateResult 2,000 times on one made-up voyage and holds the 95th percentile against a
 * limit.
 */
#include "Figures.h"
#include "estimate/Calculation.h"

using namespace brellix;

namespace {

EstiInputData longVoyage()
{
    EstiInputData input{
        .foPrice = 512.25,
        .doPrice = 780.5,
        .hireFee = 14'250,
        .hireComm = 3.75,
        .marginSeaDays = 2.5,
        .vData = {.FOBallast = 24.5, .FOLaden = 28.3, .FOPortWork = 4.1, .DOSea = 0.2}};
    for (int i = 0; i < 50; ++i) {
        // Ports alternate between loading, at even numbers, and discharging, at odd ones, 25 of
        // each.
        input.pData.append(
            {.TaskType = i % 2 ? PortObject::TASK_DISCHARGING : PortObject::TASK_LOADING,
             .PortID = QString::number(i),
             .SeaDays = 3.17,
             .PortWorkDays = 1.5,
             .PortCharge = 21'500});
    }
    for (int i = 0; i < 20; ++i)
        input.cData.append({.Revenue = 412'345.67, .AddComm = 10'308.64, .Brokerage = 5154.32});
    return input;
}

} // namespace

int main()
{
    EstiInputData input = longVoyage();
    std::vector<double> times(2000);
    // Each slot takes the time of one run. Sorted, the 95th percentile is the element at 1999 * 95
    // / 100 = 1899.
    for (double &time : times)
        time = bench::millisecondsOf([&] { calculateResult(input); });

    bench::Figures figures;
    figures.atMost("Estimate: calculation of 50 ports and 20 cargoes, 95th percentile",
                   bench::percentile(times, 95), 0.2, "ms");
    return figures.exitCode();
}
