set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Fights must come out the same everywhere, so no multiply-add is fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# Exported symbols give the stack texts of exceptions their function names.
add_link_options(-fuse-ld=mold -rdynamic)

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, all checkouts on a machine share their cache entries.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
