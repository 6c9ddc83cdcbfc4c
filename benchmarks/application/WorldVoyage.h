/*
 * Names twenty ports in the order of a voyage round the world, for the benchmarks that enter one.
 */
#pragma once

#include <QStringList>

namespace brellix::bench {

inline const QStringList ROUND_THE_WORLD{
    "Rotterdam", "Algeciras",   "Piraeus",  "Port Said", "Jeddah",   "Jebel Ali", "Colombo",
    "Singapore", "Hong Kong",   "Shanghai", "Busan",     "Yokohama", "Sydney",    "Honolulu",
    "Vancouver", "Los Angeles", "Balboa",   "Santos",    "New York", "Antwerp"};

} // namespace brellix::bench
