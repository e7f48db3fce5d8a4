# Runs the package installer as a user without sudo, for a package that this machine lacks, as on a fresh one: it must
# say what to run as root, not fail on the missing sudo.  cmake -D ROOT=... -D WORK=... [-D OWNER_ONLY=ON] -P <this>
# With OWNER_ONLY, the folder that holds WORK is one that only its owner may enter.

if(NOT EXISTS /etc/os-release OR NOT EXISTS /usr/bin/dpkg-query)
    message(STATUS "Not a Debian machine: the installer only prints its list here.")
    return()
endif()

# As root it runs the installer as nobody, who may not be able to reach WORK: a build tree in root's home folder is
# shut to everyone else. So nobody's copy goes into a folder of its own in /tmp, which every user can reach.
set(as_user)
set(place "${WORK}")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
    set(as_user setpriv --reuid=65534 --regid=65534 --clear-groups)
    execute_process(COMMAND mktemp -d /tmp/zavtora-installer.XXXXXX OUTPUT_VARIABLE place
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${place}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
endif()

file(REMOVE_RECURSE "${WORK}")
if(OWNER_ONLY)
    get_filename_component(private "${WORK}" DIRECTORY)
    file(MAKE_DIRECTORY "${private}")
    file(CHMOD "${private}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(MAKE_DIRECTORY "${WORK}" "${place}/cmake" "${place}/bin")
file(COPY "${ROOT}/cmake/install-packages.sh" DESTINATION "${place}/cmake")
file(WRITE "${place}/packages.txt" "# no machine has these\nzavtora-no-such-package\n[test]\nzavtora-no-such-test-package\n")
# A path with just what the installer uses, so that no sudo is found whatever this machine has.
foreach(tool grep dirname dpkg-query)
    find_program(found_${tool} ${tool} REQUIRED)
    file(CREATE_LINK "${found_${tool}}" "${place}/bin/${tool}" SYMBOLIC)
endforeach()
find_program(bash bash REQUIRED)

# As ./run.sh asks, for flying alone, and as ./test.sh asks, for the tests too.
foreach(sections "run" "run;test")
    execute_process(COMMAND ${as_user} env "PATH=${place}/bin" "${bash}" "${place}/cmake/install-packages.sh" ${sections}
                    RESULT_VARIABLE status ERROR_VARIABLE said)

    set(wanted "'apt-get update && apt-get install --yes --no-install-recommends zavtora-no-such-package")
    if(sections MATCHES "test")
        string(APPEND wanted " zavtora-no-such-test-package")
    endif()
    string(FIND "${said}" "${wanted}'" found)
    if(NOT status EQUAL 1 OR found EQUAL -1 OR NOT said MATCHES "no sudo")
        if(NOT place STREQUAL WORK)
            file(REMOVE_RECURSE "${place}")
        endif()
        message(FATAL_ERROR "Without sudo the installer asked for ${sections} ended with ${status} and said: ${said}")
    endif()
endforeach()
if(NOT place STREQUAL WORK)
    file(REMOVE_RECURSE "${place}")
endif()
