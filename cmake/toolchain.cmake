# Language level, build accelerators and sanitizers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(TESSARY_CCACHE ccache)
if(TESSARY_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TESSARY_CCACHE})
endif()

find_program(TESSARY_MOLD mold)
if(TESSARY_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave members at their defaults on purpose, and g++ 12 reports
# overlapping copies inside std::string that cannot happen.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Warnings are errors where CMAKE_COMPILE_WARNING_AS_ERROR is on: in the developers' presets and in
# CI, so that none slips in. A user's build goes on past them, since a newer compiler or library
# warns of things that the project's code did not cause. The C# compiler follows the same switch.
set(TESSARY_MCS_WARNINGS)
if(CMAKE_COMPILE_WARNING_AS_ERROR)
  set(TESSARY_MCS_WARNINGS -warnaserror)
endif()

option(TESSARY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TESSARY_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
  add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

option(TESSARY_FUZZ "Report coverage to clang's fuzzer" OFF)
if(TESSARY_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
  # clang objects to what std::stable_sort calls in g++ 12's library.
  add_compile_options(-Wno-deprecated-declarations)
endif()
