# Fails, naming each object file and what it lacks, when an object that a fuzz target links was
# compiled without libFuzzer's coverage or without the sanitizers: the fuzzer would neither be
# guided by that code nor catch its faults.
#   cmake -DNM=nm -P CheckFuzzInstrumentation.cmake OBJECT...
# Each kind of instrumentation shows as the runtime symbols that its code calls.
set(kinds
  "coverage counters|__sanitizer_cov_8bit_counters_init"
  "pc table|__sanitizer_cov_pcs_init"
  "comparison tracing|__sanitizer_cov_trace_(const_)?cmp"
  "AddressSanitizer|__asan_"
  "UndefinedBehaviorSanitizer|__ubsan_handle_")

# Objects with nothing that a kind instruments: object|kind|why.
set(exempt
  "engine_core.dir/Quaternion.cpp.o|comparison tracing|it compares only floats; the tracing takes integers"
  "engine_core.dir/Quaternion.cpp.o|UndefinedBehaviorSanitizer|float arithmetic only, which it leaves alone"
  "engine_core.dir/Time.cpp.o|comparison tracing|it compares only floats; the tracing takes integers")

# The arguments after the script's name are the objects.
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(CMAKE_ARGV${i} STREQUAL "-P")
    math(EXPR first "${i} + 2")
  endif()
endforeach()
set(objects "")
if(first LESS_EQUAL last)
  foreach(i RANGE ${first} ${last})
    cmake_path(SET object NORMALIZE "${CMAKE_ARGV${i}}")
    list(APPEND objects "${object}")
  endforeach()
endif()
if(NOT objects)
  message(FATAL_ERROR "no object files to check")
endif()

set(faults "")
foreach(object IN LISTS objects)
  execute_process(COMMAND "${NM}" -u "${object}" OUTPUT_VARIABLE undefined RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${object}")
  endif()
  # The object as the exemptions name it: its target's folder and its file.
  get_filename_component(folder "${object}" DIRECTORY)
  get_filename_component(folder "${folder}" NAME)
  get_filename_component(file "${object}" NAME)
  set(missing "")
  set(stale "")
  foreach(kind IN LISTS kinds)
    string(REPLACE "|" ";" kind "${kind}")
    list(GET kind 0 name)
    list(GET kind 1 symbols)
    set(exemption "${exempt}")
    list(FILTER exemption INCLUDE REGEX "^${folder}/${file}\\|${name}\\|")
    string(REGEX MATCH "${symbols}" found "${undefined}")
    if(NOT found AND NOT exemption)
      list(APPEND missing "${name}")
    elseif(found AND exemption)
      list(APPEND stale "${name}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    list(APPEND faults "${object} lacks ${missing}")
  endif()
  if(stale)
    list(JOIN stale ", " stale)
    list(APPEND faults "${object} has ${stale}, which its exemption says it has nothing for")
  endif()
endforeach()

list(LENGTH objects checked)
if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " lines)
  message(FATAL_ERROR "${count} faults in ${checked} object files:\n  ${lines}")
endif()
message(STATUS "all ${checked} object files carry the fuzz build's instrumentation")
