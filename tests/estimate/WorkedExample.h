/*
 * Builds the voyage whose results the calculation and record tests know by heart. Its amounts are
 * chosen to come out even, and several tests state their expectations as differences from the
 * profit of 370, so changing a value here means working those sums out again.
 */
#pragma once

#include "estimate/EstiInputData.h"

namespace brellix::test {

/// Ten days laden from A to B and four in ballast to C, which comes out at a profit of 370.
inline EstiInputData workedExample()
{
    EstiInputData input{
        .foPrice = 450,
        .doPrice = 700,
        .hireFee = 12'000,
        .hireComm = 3.75,
        .demurrage = 5000,
        .dispatch = 2000,
        .otherFee = 3000,
        .cev = 1000,
        .ilohc = 4000,
        .marginSeaDays = 1.4,
        .marginIdleDays = 0.5,
        .vData = {.FOBallast = 25,
                  .FOLaden = 30,
                  .FOPortIdle = 3,
                  .FOPortWork = 5,
                  .DOSea = 2,
                  .DOPortIdle = 1,
                  .DOPortWork = 1.5},
        .cData = {{.no = 1,
                   .Revenue = 600'000,
                   .AddCommRate = 0.025,
                   .AddComm = 15'000,
                   .BrokerageRate = 0.0125,
                   .Brokerage = 7500}},
        .pData =
            {
                {.no = 1,
                 .PortID = "A",
                 .PortIdleDays = 1,
                 .PortWorkDays = 2,
                 .PortCharge = 10'000},
                {.no = 2,
                 .TaskType = "Discharging",
                 .PortID = "B",
                 .SeaDays = 10,
                 .PortIdleDays = 0.5,
                 .PortWorkDays = 3,
                 .PortCharge = 20'000},
                {.no = 3, .PortID = "C", .SeaDays = 4, .PortWorkDays = 1, .PortCharge = 5000},
            },
    };
    // Fixed costs are per month: 30,000 x 23.4 / 30 days = 23,400. With operating expenses of
    // 305,960 and a hire of 280,800 less 10,530 commission, the total is 599,630 against a revenue
    // of 600,000.
    input.estimateCostGrid.setItemCost("CrewWages", "22000");
    input.estimateCostGrid.setItemCost("FixedOther", "8000");
    return input;
}

} // namespace brellix::test
