#pragma once

#include "platform/Platform.h"

#include <utility>

namespace brellix {

/// The base of a class with one instance for the run, created on first use. The class's constructor
/// takes a singletonEnforcer, which nobody outside can name.
template <typename T>
class Singleton
{
    Q_DISABLE_COPY_MOVE(Singleton)

public:
    static T &getInstance()
    {
        static T *instance = nullptr;
        if (!instance) {
            instance = new T(singletonEnforcer());
            Platform::atEnd([] { delete std::exchange(instance, nullptr); });
        }
        return *instance;
    }

protected:
    struct singletonEnforcer
    {
        explicit singletonEnforcer() = default;
    };

    Singleton() = default;
    ~Singleton() = default;
};

} // namespace brellix
