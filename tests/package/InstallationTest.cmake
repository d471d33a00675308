# Installs BUILD under WORK and moves the installation, then builds and runs applications that know nothing else.

cmake_minimum_required(VERSION 3.25)

set(source "${CMAKE_CURRENT_LIST_DIR}/../..")
set(prefix "${WORK}/moved here")

function(run)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}: ${result}\n${output}")
    endif()
endfunction()

function(build_and_run folder program)
    file(COPY "${folder}/" DESTINATION "${WORK}/${program}")
    run("${CMAKE_COMMAND}" -S "${WORK}/${program}" -B "${WORK}/${program}/build" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_PREFIX_PATH=${prefix}" ${ARGN})
    run("${CMAKE_COMMAND}" --build "${WORK}/${program}/build")
    run("${CMAKE_COMMAND}" -E env --unset=KryInstallPath --unset=LD_LIBRARY_PATH --unset=XDG_CONFIG_HOME
        "HOME=${WORK}" "TMPDIR=${WORK}" "${WORK}/${program}/build/${program}")
endfunction()

file(REMOVE_RECURSE "${WORK}")
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/installed")
file(RENAME "${WORK}/installed" "${prefix}")

file(GLOB_RECURSE library "${prefix}/*/libpelorn.so")
file(GET_RUNTIME_DEPENDENCIES LIBRARIES "${library}" PRE_INCLUDE_REGEXES "kry" PRE_EXCLUDE_REGEXES "."
     RESOLVED_DEPENDENCIES_VAR platform)
cmake_path(IS_PREFIX prefix "${platform}" NORMALIZE installed)
if(NOT installed)
    message(FATAL_ERROR "The installed library uses ${platform}")
endif()

build_and_run("${source}/examples/embed" embed)
build_and_run("${CMAKE_CURRENT_LIST_DIR}/application" manager-only "-DORIGINAL_RESOURCES=${source}/resources")

file(REMOVE_RECURSE "${WORK}")
