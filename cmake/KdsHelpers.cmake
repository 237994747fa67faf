# kds_add_library(NAME DEPS...): a static library of every .cpp/.h in the calling folder (and below),
# so adding a file never needs a CMake edit.
function(kds_add_library name)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _sources)
    # An empty subsystem still yields a target that the layers above can link.
    set(_stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_stub} "// This subsystem has no sources yet.\nnamespace {}\n")
    set(_sources ${_stub})
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# kds_add_tests(LIBS...): one Qt Test executable per tests/<area>/test_*.cpp, registered with CTest.
function(kds_add_tests)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  foreach(_src IN LISTS _tests)
    get_filename_component(_name ${_src} NAME_WE)
    add_executable(${_name} ${_src})
    target_link_libraries(${_name} PRIVATE Qt6::Test ${ARGN})
    target_include_directories(${_name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${_name} PRIVATE KDS_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                               KDS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${_name} COMMAND ${_name})
    set_tests_properties(${_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_LOGGING_RULES=qt.multimedia*=false"
      TIMEOUT 300)
  endforeach()
endfunction()
