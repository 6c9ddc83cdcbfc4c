# Fails when a C++ file includes from a layer above its own. The layers of a tree are the folders
# that its CMakeLists.txt adds, bottom first; a file may include from its own layer and those before.
# The service stands on the application's layers up to SHARED, the codec and the request records,
# and on none above them.
#
#   cmake -DAPPLICATION=<src> -DSERVICE=<server> -DSHARED=<layer> -P CheckLayers.cmake

# The first folder of each add_subdirectory() in <dir>/CMakeLists.txt, in order.
function(read_layers dir out)
    file(STRINGS "${dir}/CMakeLists.txt" lines REGEX "^add_subdirectory\\(")
    set(layers "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^add_subdirectory\\(([A-Za-z_]+).*" "\\1" layer "${line}")
        list(APPEND layers "${layer}")
    endforeach()
    set(${out} "${layers}" PARENT_SCOPE)
endfunction()

# Appends to `violations` each include under <dir> that points above the including file's layer.
# A file at the top of <dir>, outside every layer, may include from all of them.
function(check_tree dir layers)
    cmake_path(GET dir FILENAME tree)
    file(GLOB_RECURSE sources RELATIVE "${dir}" "${dir}/*.h" "${dir}/*.cpp")
    foreach(source IN LISTS sources)
        string(REGEX MATCH "^[^/]+" own "${source}")
        list(FIND layers "${own}" ownIndex)
        if(ownIndex EQUAL -1)
            continue()
        endif()
        file(STRINGS "${dir}/${source}" includes REGEX "^#include \"[^/\"]+/")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^/\"]+)/.*" "\\1" target "${include}")
            list(FIND layers "${target}" targetIndex)
            if(targetIndex EQUAL -1 OR targetIndex GREATER ownIndex)
                string(REGEX REPLACE "^#include " "" included "${include}")
                list(APPEND violations "${tree}/${source} includes ${included}")
            endif()
        endforeach()
    endforeach()
    set(violations "${violations}" PARENT_SCOPE)
endfunction()

read_layers("${APPLICATION}" application)
read_layers("${SERVICE}" service)
list(FIND application "${SHARED}" top)
if(top EQUAL -1)
    message(FATAL_ERROR "${APPLICATION}/CMakeLists.txt adds no layer ${SHARED}")
endif()
list(SUBLIST application 0 ${top} shared)
list(APPEND shared "${SHARED}" ${service})

set(violations "")
check_tree("${APPLICATION}" "${application}")
check_tree("${SERVICE}" "${shared}")

if(violations)
    list(JOIN violations "\n  " lines)
    message(FATAL_ERROR "These includes point up the layers:\n  ${lines}")
endif()
