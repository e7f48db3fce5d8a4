# Builds the README's example as a stranger's project would, and flies it.  cmake -D ROOT=... -D BUILD=... -P <this>

file(READ "${ROOT}/README.md" readme)
file(READ "${ROOT}/Docs/Example/FirstFlight.cpp" example)
string(FIND "${readme}" "${example}" place)
if(place EQUAL -1)
    message(FATAL_ERROR "The README does not show Docs/Example/FirstFlight.cpp as it is.")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -S "${ROOT}/Docs/Example" -B "${BUILD}" -G Ninja
                        -D CMAKE_EXPORT_COMPILE_COMMANDS=ON COMMAND_ERROR_IS_FATAL ANY)
file(READ "${BUILD}/compile_commands.json" commands)
string(REPLACE "${ROOT}" "" commands "${commands}")
if(commands MATCHES " -W[a-z]+|\"file\": \"/(Tests|Sample|Host|ZAVT_QA|Benchmarks)/")
    message(FATAL_ERROR "A project that uses the kit was given more than the kit: ${CMAKE_MATCH_0}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${BUILD}/first_flight" OUTPUT_VARIABLE said COMMAND_ERROR_IS_FATAL ANY)

# The hover takes 64 % torque, and at a quarter of 8 % droop that costs the rotor 5 of its 400 rpm.
if(NOT said STREQUAL "Hovering at 20.0 m, rotor at 395 rpm\n")
    message(FATAL_ERROR "The example said: ${said}")
endif()
