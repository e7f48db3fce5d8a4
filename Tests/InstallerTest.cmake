# Runs the package installer as a user without sudo, for a package that this machine lacks, as on a fresh one: it must
# say what to run as root, not fail on the missing sudo.  cmake -D ROOT=... -D WORK=... -P <this>

if(NOT EXISTS /etc/os-release OR NOT EXISTS /usr/bin/dpkg-query)
    message(STATUS "Not a Debian machine: the installer only prints its list here.")
    return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/cmake" "${WORK}/bin")
file(COPY "${ROOT}/cmake/install-packages.sh" DESTINATION "${WORK}/cmake")
file(WRITE "${WORK}/packages.txt" "# no machine has this one\nzavtora-no-such-package\n")
# A path with just what the installer uses, so that no sudo is found whatever this machine has.
foreach(tool grep dirname dpkg-query)
    find_program(found_${tool} ${tool} REQUIRED)
    file(CREATE_LINK "${found_${tool}}" "${WORK}/bin/${tool}" SYMBOLIC)
endforeach()
find_program(bash bash REQUIRED)

set(as_user)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
    set(as_user setpriv --reuid=65534 --regid=65534 --clear-groups)
endif()
execute_process(COMMAND ${as_user} env "PATH=${WORK}/bin" "${bash}" "${WORK}/cmake/install-packages.sh"
                RESULT_VARIABLE status ERROR_VARIABLE said)

set(wanted "apt-get update && apt-get install --yes --no-install-recommends zavtora-no-such-package")
string(FIND "${said}" "${wanted}" place)
if(NOT status EQUAL 1 OR place EQUAL -1 OR NOT said MATCHES "no sudo")
    message(FATAL_ERROR "Without sudo the installer ended with ${status} and said: ${said}")
endif()
