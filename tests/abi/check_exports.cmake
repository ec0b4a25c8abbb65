# Fails unless the library's dynamic symbol table defines exactly the 24 KT_
# functions (run: cmake -DLIB=<libquendal.so> -DNM=<nm> -P check_exports.cmake).
set(expected
  KT_ATEMP KT_CHECKLIMITS KT_COUNT KT_CP KT_ERROR KT_ETA KT_INDEX KT_KBETA
  KT_KONZ KT_LAMBDA KT_LOADERROR KT_NAME KT_NUE KT_OEM KT_PB KT_PRA KT_RHO
  KT_TB KT_TFREEZ KT_TMAX KT_VERSION KT_VSP KT_XMAX KT_XMIN)
execute_process(COMMAND ${NM} -D --defined-only ${LIB}
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(found)
foreach(line IN LISTS lines)
  if(line MATCHES "[ \t]([^ \t]+)$")
    list(APPEND found ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "exported symbols differ\n  expected: ${expected}\n  found:    ${found}")
endif()
message(STATUS "libquendal exports exactly the 24 KT_ functions")
