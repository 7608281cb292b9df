# corvela_layer(NAME DEPS <layers...> [LIBS <libraries...>] [EXCLUDE_REGEX <regex>])
#
# Declares one layer of the program as a static library made of every .cpp
# file in its folder tree. Layers list the layers below them in DEPS.

set(CORVELA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

function(corvela_layer name)
  cmake_parse_arguments(L "" "EXCLUDE_REGEX" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
  if(L_EXCLUDE_REGEX)
    list(FILTER _sources EXCLUDE REGEX "${L_EXCLUDE_REGEX}")
  endif()
  set(_target corvela_${name})
  if(_sources)
    add_library(${_target} STATIC ${_sources})
    target_include_directories(${_target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${_target} PUBLIC corvela_wx ${L_DEPS} ${L_LIBS})
    target_compile_options(${_target} PRIVATE ${CORVELA_WARNINGS})
    target_precompile_headers(${_target} PRIVATE "${PROJECT_SOURCE_DIR}/core/stdafx.h")
  else()
    add_library(${_target} INTERFACE)
    target_include_directories(${_target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${_target} INTERFACE corvela_wx ${L_DEPS} ${L_LIBS})
  endif()
  add_library(corvela::${name} ALIAS ${_target})
endfunction()
