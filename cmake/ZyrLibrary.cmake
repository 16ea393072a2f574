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
        # Sources are compiled from the build folder and ccache makes their paths relative to it:
        # tests that find their data beside their source (__FILE__) run from there too.
        gtest_discover_tests(${name}_tests
            DISCOVERY_MODE PRE_TEST
            WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()

# A library of shared test fixtures: every .cpp of the folder, for the test programs that name it.
function(zyr_testkit name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} GTest::gtest)
endfunction()

# The sources of one layer of a module: every .cpp below the module folder that lies inside a
# folder named view (view) or outside every such folder (data), leaving out tests/, testkit/ and
# the subfolders given as EXCLUDE (a lower module inside this one's folder).
function(zyr_module_sources out layer exclude)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(sources)
    set(tests)
    foreach(file IN LISTS all)
        set(skip FALSE)
        foreach(sub IN LISTS exclude)
            if(file MATCHES "^${sub}/")
                set(skip TRUE)
            endif()
        endforeach()
        if(skip OR file MATCHES "(^|/)testkit/")
            continue()
        endif()
        if(file MATCHES "(^|/)view/")
            set(in_view TRUE)
        else()
            set(in_view FALSE)
        endif()
        if((layer STREQUAL "view" AND in_view) OR (layer STREQUAL "data" AND NOT in_view))
            if(file MATCHES "(^|/)tests/")
                list(APPEND tests ${CMAKE_CURRENT_SOURCE_DIR}/${file})
            else()
                list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
            endif()
        endif()
    endforeach()
    set(${out}_sources ${sources} PARENT_SCOPE)
    set(${out}_tests ${tests} PARENT_SCOPE)
endfunction()

function(zyr_module_target name sources tests gui depends test_depends)
    # A layer without sources yet still hands its dependencies on to the layers above it.
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${depends})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${depends})
    if(tests)
        add_executable(${name}_tests ${tests})
        if(gui)
            set(test_main zyr_testmain_gui)
        else()
            set(test_main zyr_testmain)
        endif()
        target_link_libraries(${name}_tests PRIVATE ${name} zyr_testsupport ${test_main} ${test_depends})
        gtest_discover_tests(${name}_tests
            DISCOVERY_MODE PRE_TEST
            WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()

# One module of the product: its data library NAME (recordsets and command objects, QtCore only)
# from the files outside view/ folders, and its view library NAME_view (forms, lists, field
# members and the module's entry point) from the files inside them, each with one test program
# of the tests/ folders in its part.
function(zyr_module name)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPENDS;VIEW_DEPENDS;TEST_DEPENDS;VIEW_TEST_DEPENDS" ${ARGN})
    zyr_module_sources(data data "${ARG_EXCLUDE}")
    zyr_module_sources(view view "${ARG_EXCLUDE}")
    zyr_module_target(${name} "${data_sources}" "${data_tests}" FALSE "${ARG_DEPENDS}" "${ARG_TEST_DEPENDS}")
    set(view_depends ${ARG_VIEW_DEPENDS})
    if(TARGET ${name})
        list(PREPEND view_depends ${name})
    endif()
    zyr_module_target(${name}_view "${view_sources}" "${view_tests}" TRUE "${view_depends}" "${ARG_VIEW_TEST_DEPENDS}")
endfunction()
