# Warnings and sanitizers shared by every target of the project.
function(pellmar_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter)
  if(PELLMAR_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(PELLMAR_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

set_property(GLOBAL PROPERTY PELLMAR_MODULES "")
# Every module defined so far, test-only ones included.
set_property(GLOBAL PROPERTY PELLMAR_DEFINED_MODULES "")

# pellmar_module_reflected_headers(<out> <modules>...)
#
# The reflected headers of the given modules and of everything they depend on, each once. Every
# module must already be defined: its headers are recorded when it is.
function(pellmar_module_reflected_headers out)
  set(pending ${ARGN})
  set(visited "")
  set(headers "")
  get_property(defined GLOBAL PROPERTY PELLMAR_DEFINED_MODULES)
  while(pending)
    list(POP_FRONT pending module)
    if(module IN_LIST visited)
      continue()
    endif()
    list(APPEND visited ${module})
    if(NOT module IN_LIST defined)
      message(FATAL_ERROR "${module} is not a module defined before the modules that depend on it")
    endif()
    get_property(module_headers GLOBAL PROPERTY PELLMAR_REFLECTED_HEADERS_${module})
    get_property(module_depends GLOBAL PROPERTY PELLMAR_MODULE_DEPENDS_${module})
    list(APPEND headers ${module_headers})
    list(APPEND pending ${module_depends})
  endwhile()
  list(REMOVE_DUPLICATES headers)
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# pellmar_add_module(NAME <name> DIR <dir> [PACKAGE </Script/Name>] [DEPENDS <modules>...] [EXCLUDE <subdirs>...]
#                    [TEST_ONLY])
#
# A module is an object library: its static registration records must reach every program that
# links it, which a static archive would drop. Headers that declare reflected types are run
# through the header tool, whose output lands in the build tree beside the module. Subfolders named
# in EXCLUDE are left to targets of their own. The reflected
# headers of every module in DEPENDS, directly or not, go to the tool as references, so that a
# class may implement an interface declared in a module it depends on.
function(pellmar_add_module)
  cmake_parse_arguments(M "TEST_ONLY" "NAME;DIR;PACKAGE" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${M_DIR}/*.h)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  list(FILTER headers EXCLUDE REGEX "/CMakeFiles/")
  list(FILTER sources EXCLUDE REGEX "/CMakeFiles/")
  foreach(subdir ${M_EXCLUDE})
    list(FILTER headers EXCLUDE REGEX "^${M_DIR}/${subdir}/")
    list(FILTER sources EXCLUDE REGEX "^${M_DIR}/${subdir}/")
  endforeach()

  set(reflected "")
  foreach(header ${headers})
    file(STRINGS ${header} marks REGEX "^[ \t]*(UCLASS|UINTERFACE|UENUM|USTRUCT|DECLARE_DYNAMIC_MULTICAST_DELEGATE)")
    if(marks)
      list(APPEND reflected ${header})
    endif()
  endforeach()

  set_property(GLOBAL PROPERTY PELLMAR_REFLECTED_HEADERS_${M_NAME} ${reflected})
  set_property(GLOBAL PROPERTY PELLMAR_MODULE_DEPENDS_${M_NAME} ${M_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY PELLMAR_DEFINED_MODULES ${M_NAME})
  pellmar_module_reflected_headers(referenced ${M_DEPENDS})

  set(generated_dir ${CMAKE_BINARY_DIR}/Generated/${M_NAME})
  set(generated "")
  if(reflected)
    if(NOT M_PACKAGE)
      message(FATAL_ERROR "Module ${M_NAME} declares reflected types but names no package")
    endif()
    foreach(header ${reflected})
      get_filename_component(base ${header} NAME_WE)
      list(APPEND generated ${generated_dir}/${base}.generated.h ${generated_dir}/${base}.gen.cpp)
    endforeach()
    list(APPEND generated ${generated_dir}/${M_NAME}.init.gen.cpp)
    set(reference_options "")
    foreach(header ${referenced})
      list(APPEND reference_options --reference ${header})
    endforeach()
    add_custom_command(
      OUTPUT ${generated}
      COMMAND PellmarHeaderTool --module ${M_NAME} --package ${M_PACKAGE} --out ${generated_dir} ${reference_options}
              ${reflected}
      DEPENDS PellmarHeaderTool ${reflected} ${referenced}
      COMMENT "Reflecting ${M_NAME}"
      VERBATIM)
  endif()

  # A module with nothing to compile yet still carries its include paths and dependencies.
  if(sources OR generated)
    add_library(${M_NAME} OBJECT ${sources} ${headers} ${generated})
    pellmar_target_options(${M_NAME})
    set(scope PUBLIC)
  else()
    add_library(${M_NAME} INTERFACE)
    set(scope INTERFACE)
  endif()
  string(TOUPPER ${M_NAME} upper)
  target_compile_definitions(${M_NAME} ${scope} ${upper}_API=)
  if(EXISTS ${M_DIR}/Public)
    target_include_directories(${M_NAME} ${scope} ${M_DIR}/Public)
  else()
    target_include_directories(${M_NAME} ${scope} ${M_DIR})
  endif()
  if(EXISTS ${M_DIR}/Private AND scope STREQUAL "PUBLIC")
    target_include_directories(${M_NAME} PRIVATE ${M_DIR}/Private)
  endif()
  target_include_directories(${M_NAME} ${scope} ${generated_dir})
  if(M_DEPENDS)
    target_link_libraries(${M_NAME} ${scope} ${M_DEPENDS})
  endif()
  # Test fixtures are linked only into the tests that ask for them.
  if(NOT M_TEST_ONLY)
    set_property(GLOBAL APPEND PROPERTY PELLMAR_MODULES ${M_NAME})
  endif()
endfunction()

# Links every module's objects into a program: object libraries hand their objects only to the
# targets that name them directly.
function(pellmar_link_all_modules target)
  get_property(modules GLOBAL PROPERTY PELLMAR_MODULES)
  target_link_libraries(${target} PRIVATE ${modules})
  pellmar_target_options(${target})
endfunction()
