# One static library per source folder: every .cpp of the folder belongs to it, and every
# .cpp under its tests/ folder to one test program registered with CTest. GUI_TESTS gives the
# test program a QApplication (widgets, fonts, offscreen grabs) instead of a QCoreApplication.
function(zyr_library name)
    cmake_parse_arguments(ARG "GUI_TESTS" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        message(STATUS "${name}: no sources yet")
        return()
    endif()
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})

    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(test_sources)
        add_executable(${name}_tests ${test_sources})
        if(ARG_GUI_TESTS)
            set(test_main zyr_testmain_gui)
        else()
            set(test_main zyr_testmain)
        endif()
        target_link_libraries(${name}_tests PRIVATE ${name} zyr_testsupport ${test_main} ${ARG_TEST_DEPENDS})
        # Source paths that the compiler cache makes relative to the build folder resolve there.
        gtest_discover_tests(${name}_tests
            DISCOVERY_MODE PRE_TEST
            WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
