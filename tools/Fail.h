#pragma once

#include <QString>

#include <cstdlib>
#include <iostream>

namespace brellix {

/// Says why a tool gives up, and returns its exit code.
[[nodiscard]] inline int fail(const QString &reason)
{
    std::cerr << reason.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace brellix
