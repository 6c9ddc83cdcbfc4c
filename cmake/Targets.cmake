# The kinds of target the project is made of. A library links only the layers below it, but as the
# libraries of a program share one include root, an include that points the wrong way still links:
# tests/layers looks for one.

include(GoogleTest)

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# orvo_library(<name> SOURCES <file>... [LINK <target>...]) makes the static library orvo_<name>.
function(orvo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(orvo_${name} STATIC ${arg_SOURCES})
    target_include_directories(orvo_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(orvo_${name} PUBLIC ${arg_LINK})
endfunction()

# orvo_qml_module(<name> URI <uri> [SOURCES ...] [QML_FILES ...] [RESOURCES ...]
#                 [DEPENDENCIES <uri>...] [LINK <target>...])
# makes a library that is also a QML module under ":/qml". Linking orvo_<name>plugin registers it.
function(orvo_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "SOURCES;QML_FILES;RESOURCES;DEPENDENCIES;LINK")
    orvo_library(${name} SOURCES ${arg_SOURCES} LINK Qt6::Quick ${arg_LINK})
    # The layouts hold no logic worth compiling to C++.
    set_target_properties(orvo_${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # Qt's generated type registration includes each header by its bare name.
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(orvo_${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endforeach()
    qt_add_qml_module(orvo_${name}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        QML_FILES ${arg_QML_FILES}
        RESOURCES ${arg_RESOURCES}
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES})
endfunction()

# orvo_test(<name> SOURCES <file>... [LINK <target>...] [NEEDS <target>...]) makes <name>-tests.
# NEEDS names the programs and generated data that the tests use when they run.
function(orvo_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;NEEDS")
    add_executable(${name}-tests ${arg_SOURCES})
    target_link_libraries(${name}-tests PRIVATE orvo_test_main ${arg_LINK})
    if(arg_NEEDS)
        add_dependencies(${name}-tests ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
