# Builds the headless program as the acceptance guide tells, on a machine without GoogleTest and Google Benchmark,
# flies the acceptance suites with it, and checks that its help offers nothing that only a window could use.
#   cmake -D ROOT=... -D BUILD=... -P <this>

file(REMOVE_RECURSE "${BUILD}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${ROOT}" -B "${BUILD}" -G Ninja -D CMAKE_BUILD_TYPE=Release
                        -D ZAVT_HEADLESS=ON -D BUILD_TESTING=OFF
                        -D CMAKE_DISABLE_FIND_PACKAGE_GTest=ON -D CMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
                        COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD}" --target zavtora COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${BUILD}/zavtora" qa --user-dir "${BUILD}/user" RESULT_VARIABLE status OUTPUT_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said MATCHES "Suites passed: 19 of 19")
    message(FATAL_ERROR "The headless program ended with ${status} and said: ${said}")
endif()

execute_process(COMMAND "${BUILD}/zavtora" --help RESULT_VARIABLE status OUTPUT_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said MATCHES "qa" OR said MATCHES "--size|--touch")
    message(FATAL_ERROR "The headless program's help ended with ${status} and said: ${said}")
endif()
foreach(option --touch "--size=800x600")
    execute_process(COMMAND "${BUILD}/zavtora" ${option} RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status EQUAL 2 OR NOT said MATCHES "not expected")
        message(FATAL_ERROR "The headless program took ${option}, ended with ${status} and said: ${said}")
    endif()
endforeach()
