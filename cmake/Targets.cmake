# Gives one of our own targets its compiler options. None of them reaches whoever links to it.
function(zavtora_set_options target)
    # Results are compared bit for bit, so the compiler must not fuse a multiplication with an addition.
    target_compile_options(${target} PRIVATE -ffp-contract=off)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    if(PROJECT_IS_TOP_LEVEL)
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                                 $<$<BOOL:${ZAVT_WARNINGS_AS_ERRORS}>:-Werror>)
    endif()
endfunction()

# Makes the library Zavtora::<name> from the source files in the calling folder and below it.
function(zavtora_add_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(Zavtora${name} STATIC ${sources})
    add_library(Zavtora::${name} ALIAS Zavtora${name})
    target_include_directories(Zavtora${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_features(Zavtora${name} PUBLIC cxx_std_20)
    zavtora_set_options(Zavtora${name})
endfunction()
