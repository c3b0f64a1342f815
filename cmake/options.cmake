option(RECESS_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
set(RECESS_FAMILIES "" CACHE STRING "The folders of games/ to build; empty for all")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# GCC 12 reports overlaps and overflows that are not there inside std::string and std::vector.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized
                    -Wno-stringop-overflow -Wno-array-bounds)
# A seed replays the same game on every machine only without fused multiply-add.
add_compile_options(-ffp-contract=off -pipe)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_SILENT_WARNINGS)
# SDL defines this for the engine, and the precompiled header must agree with every user.
add_compile_definitions(_REENTRANT)

if(RECESS_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
