# Building C#: the host's library for game code, and assemblies that use it.

set(TESSARY_HOST_LIBRARY ${PROJECT_BINARY_DIR}/managed/Tessary.Host.dll)

# tessary_host_library(NAME OUTPUT file LINK library... [SOURCES file.cs...]): generates the C# side
# of the bindings in those libraries, and compiles it with the hand-written sources.
function(tessary_host_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT" "LINK;SOURCES")
  tessary_executable(${name}_generator
                     SOURCES ${PROJECT_SOURCE_DIR}/apps/library_generator/main.cpp
                     LINK script ${arg_LINK})

  cmake_path(GET arg_OUTPUT PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  set(generated ${folder}/bindings.cs)
  add_custom_command(OUTPUT ${generated} COMMAND ${name}_generator ${generated}
                     DEPENDS ${name}_generator)

  # A bound member may hide one of its base class, as it does in C++.
  file(GLOB support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/script/managed/*.cs)
  add_custom_command(OUTPUT ${arg_OUTPUT}
    COMMAND ${TESSARY_MCS} -t:library -optimize+ ${TESSARY_MCS_WARNINGS} -nowarn:108,114,649
            -out:${arg_OUTPUT} ${generated} ${support} ${arg_SOURCES}
    DEPENDS ${generated} ${support} ${arg_SOURCES})
  add_custom_target(${name} ALL DEPENDS ${arg_OUTPUT})
endfunction()
