find_package(Qt6 6.4 REQUIRED
    COMPONENTS Concurrent Core Gui Network Sql Qml Quick Svg Test LinguistTools)
find_package(Qt6Keychain REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(shapelib REQUIRED IMPORTED_TARGET shapelib)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
