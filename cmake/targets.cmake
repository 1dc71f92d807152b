# How a folder becomes a target. A folder's sources are the .cpp files in and below it, apart from
# sub-folders that have a CMakeLists.txt of their own.

include(GoogleTest)

function(tessary_folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS */CMakeLists.txt)
  list(REMOVE_ITEM nested ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    cmake_path(GET list_file PARENT_PATH folder)
    file(GLOB_RECURSE foreign ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${foreign} "")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tessary_add_folders([FOLDER...]): adds the named sub-folders, or all of them.
function(tessary_add_folders)
  if(ARGN)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
  else()
    set(patterns */CMakeLists.txt)
  endif()
  file(GLOB list_files CONFIGURE_DEPENDS ${patterns})
  foreach(list_file IN LISTS list_files)
    cmake_path(GET list_file PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Gives a target an include root that holds a link to this folder and nothing else. A header is
# then found only by targets that link its library, and an include in the wrong direction fails.
function(tessary_expose_headers target)
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
             OUTPUT_VARIABLE folder)
  string(REGEX REPLACE "^src/" "" folder ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# tessary_library(NAME [PUBLIC library...] [PRIVATE library...])
function(tessary_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  tessary_folder_sources(sources)
  add_library(${name} STATIC ${sources})
  tessary_expose_headers(${name})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  set_property(GLOBAL APPEND PROPERTY TESSARY_LIBRARIES ${name})
endfunction()

# tessary_executable(NAME [SOURCES file...] LINK library...)
function(tessary_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  if(NOT arg_SOURCES)
    tessary_folder_sources(arg_SOURCES)
  endif()
  add_executable(${name} ${arg_SOURCES})
  tessary_expose_headers(${name})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  set_property(GLOBAL APPEND PROPERTY TESSARY_EXECUTABLES ${name})
endfunction()

function(tessary_discover_tests area)
  gtest_discover_tests(${area}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${area} TIMEOUT 600)
endfunction()

# tessary_tests(AREA LINK library... [NEEDS target...]): the executable AREA_tests, whose cases
# carry the CTest label AREA. NEEDS names programs and files that the cases use at run time.
function(tessary_tests area)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;NEEDS")
  tessary_executable(${area}_tests LINK test_support ${arg_LINK})
  if(arg_NEEDS)
    add_dependencies(${area}_tests ${arg_NEEDS})
  endif()
  tessary_discover_tests(${area})
endfunction()

add_custom_target(benchmarks)

# tessary_benchmarks(AREA LINK library... [NEEDS target...]): the executable AREA_bench.
function(tessary_benchmarks area)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;NEEDS")
  tessary_executable(${area}_bench LINK bench_support ${arg_LINK})
  set_target_properties(${area}_bench PROPERTIES EXCLUDE_FROM_ALL ON)
  if(arg_NEEDS)
    add_dependencies(${area}_bench ${arg_NEEDS})
  endif()
  add_dependencies(benchmarks ${area}_bench)
endfunction()

# Classes that only scene files name register themselves when the program starts, so the linker
# has to keep every object file of our libraries.
function(tessary_finish)
  get_property(libraries GLOBAL PROPERTY TESSARY_LIBRARIES)
  get_property(executables GLOBAL PROPERTY TESSARY_EXECUTABLES)
  list(JOIN libraries , libraries)
  set_property(TARGET ${executables} PROPERTY LINK_LIBRARY_OVERRIDE WHOLE_ARCHIVE,${libraries})
endfunction()

# The programs look for the built-in resources beside their own folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
