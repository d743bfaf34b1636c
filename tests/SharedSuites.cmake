# SPDX-License-Identifier: MIT
# The suites that every half's tests run, from the same sources, listed once.
# A half's tests call
#     add_shared_suites(PLAIN_FUNCTION WINDOW_FUNCTION)
# with the names of two functions of their own, each called as
#     FUNCTION(NAME SOURCES...)
# to make one test program of the tree and register its cases: PLAIN_FUNCTION
# for a suite without a window, WINDOW_FUNCTION for one that runs inside the
# layer's application with the half's window driver. A half adds sources of
# its own to a program afterwards with target_sources.
set(SHARED_TESTS ${CMAKE_CURRENT_LIST_DIR})

function(add_shared_suites plain window)
    cmake_language(CALL ${plain} recognition_test ${SHARED_TESTS}/recognition_test.cpp)
    target_link_libraries(recognition_test PRIVATE core)

    cmake_language(CALL ${plain} rtl_test ${SHARED_TESTS}/rtl/sysutils_test.cpp
        ${SHARED_TESTS}/rtl/one_level_undo_test.cpp)
    target_link_libraries(rtl_test PRIVATE rtl)

    cmake_language(CALL ${plain} vcl_text_test ${SHARED_TESTS}/vcl/error_text_test.cpp)
    target_link_libraries(vcl_text_test PRIVATE vcl_internal)

    cmake_language(CALL ${plain} vcl_layout_test ${SHARED_TESTS}/vcl/layout_test.cpp)
    target_link_libraries(vcl_layout_test PRIVATE vcl_internal)

    cmake_language(CALL ${window} unit1_test ${SHARED_TESTS}/unit1_window_test.cpp
        ${SHARED_TESTS}/unit1_behaviour_test.cpp)
    target_link_libraries(unit1_test PRIVATE ui)

    cmake_language(CALL ${window} vcl_test ${SHARED_TESTS}/vcl/application_test.cpp
        ${SHARED_TESTS}/vcl/events_test.cpp ${SHARED_TESTS}/vcl/form_design_test.cpp
        ${SHARED_TESTS}/vcl/text_box_test.cpp)
endfunction()
