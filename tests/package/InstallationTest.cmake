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

function(build folder program)
    file(COPY "${folder}/" DESTINATION "${WORK}/${program}")
    run("${CMAKE_COMMAND}" -S "${WORK}/${program}" -B "${WORK}/${program}/build" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_PREFIX_PATH=${prefix}" ${ARGN})
    run("${CMAKE_COMMAND}" --build "${WORK}/${program}/build")
endfunction()

# Runs a program that build has made, with the arguments that follow EXPECT and its exit status. Sets out and errors.
function(launch program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPECT" "")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=KryInstallPath --unset=LD_LIBRARY_PATH
                            --unset=XDG_CONFIG_HOME "HOME=${WORK}" "TMPDIR=${WORK}"
                            "${WORK}/${program}/build/${program}" ${arg_UNPARSED_ARGUMENTS}
                    OUTPUT_VARIABLE out ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL arg_EXPECT)
        message(FATAL_ERROR "${program} ${arg_UNPARSED_ARGUMENTS}: ${result}, not ${arg_EXPECT}\n${out}${errors}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect_text text within what)
    string(FIND "${within}" "${text}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${what} lacks \"${text}\":\n${within}")
    endif()
endfunction()

function(expect_no_text text within what)
    string(FIND "${within}" "${text}" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "${what} holds \"${text}\":\n${within}")
    endif()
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

build("${source}/examples/embed" embed)
launch(embed EXPECT 0)
expect_text("The left eye of display 0 is at " "${out}" "What embed printed")
expect_text(" mm ahead, it sees from " "${out}" "What embed printed")
# Without its headset the scenario is refused, and the reasons are told in words and saved, with the failed checks.
launch(embed --unplugged EXPECT 1)
set(refusal "An input device could not be opened.\nDevices requested:")
expect_text("embed: Building the scenario failed.\n${refusal}" "${errors}" "What embed --unplugged printed")
expect_text("The OpenVR device was not found: none is plugged in. Plug it in and switch it on, or start its runtime."
            "${errors}" "What embed --unplugged printed")
expect_text("embed: the library's log is ${WORK}/ErrorsRecord.log\n" "${errors}" "What embed --unplugged printed")
expect_no_text("check failed" "${errors}" "What embed --unplugged printed")
file(READ "${WORK}/ErrorsRecord.log" log)
expect_text("\nCritical Error\n\n${refusal}" "${log}" "ErrorsRecord.log")
expect_text(": check failed: Configure(scenario)\n" "${log}" "ErrorsRecord.log")

# The application of the headset guide, which fails when a step that the guide tells of does not happen.
build("${source}/examples/headset" headset)
launch(headset EXPECT 0)
expect_text("The scenario ends." "${out}" "What headset printed")
expect_no_text("check failed" "${errors}" "What headset printed")

build("${CMAKE_CURRENT_LIST_DIR}/application" manager-only "-DORIGINAL_RESOURCES=${source}/resources")
launch(manager-only EXPECT 0)

file(REMOVE_RECURSE "${WORK}")
