# The project's own targets compile without a warning: each takes these through zyr_warnings, while third-party
# headers (Qt, GoogleTest, Crypto++, ...) come in as system headers of their imported targets and stay out of them.
set(ZYR_WARNINGS -Wall -Wextra -Werror)
function(zyr_warnings)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE ${ZYR_WARNINGS})
    endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/ZyrDeclared.cmake)

# Precompiled headers: the heavy Qt, standard and GoogleTest headers are parsed once per kind of
# target, not once per source. Four hosts compile them, and every library and test program reuses
# the one that fits what it links (QtCore only or QtWidgets; with GoogleTest for tests), so data
# code never sees a QtWidgets header and the build folder holds four of them, not one per target.
set(ZYR_PCH_CORE <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QRegularExpression> <QString>
    <QStringList> <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <vector>)
set(ZYR_PCH_WIDGETS <QApplication> <QComboBox> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPointer>
    <QPushButton> <QScrollBar> <QWidget>)
set(ZYR_PCH_TESTS <QTemporaryDir> <gtest/gtest.h>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/PchHost.cpp CONTENT "// Compiled only for its precompiled header.\n")
function(zyr_pch_host name links)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/pch/PchHost.cpp)
    target_link_libraries(${name} PRIVATE ${links})
    target_precompile_headers(${name} PRIVATE ${ARGN})
    zyr_warnings(${name})
endfunction()

# Test code (test programs, test kits and their mains) compiles at -Og: a test source costs a third less to compile
# than at -O2, while the cases' time lies in the product libraries, which keep the build type's optimisation. Its
# objects, two thirds of the build folder's, keep their debug sections compressed. The instrumented folder keeps one
# optimisation for all, as its runs are the slow ones.
set(ZYR_TEST_OPTIONS)
if(NOT ZYR_SANITIZE)
    set(ZYR_TEST_OPTIONS $<$<CONFIG:RelWithDebInfo>:-Og> $<$<CONFIG:RelWithDebInfo>:-gz>)
endif()
function(zyr_test_code)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE ${ZYR_TEST_OPTIONS})
    endforeach()
endfunction()

zyr_pch_host(zyr_pch_core Qt6::Core ${ZYR_PCH_CORE})
zyr_pch_host(zyr_pch_widgets Qt6::Widgets ${ZYR_PCH_CORE} ${ZYR_PCH_WIDGETS})
zyr_pch_host(zyr_pch_core_tests "Qt6::Core;GTest::gtest" ${ZYR_PCH_CORE} ${ZYR_PCH_TESTS})
zyr_pch_host(zyr_pch_widgets_tests "Qt6::Widgets;GTest::gtest" ${ZYR_PCH_CORE} ${ZYR_PCH_WIDGETS} ${ZYR_PCH_TESTS})
# A precompiled header serves only sources compiled with the options it was made with.
zyr_test_code(zyr_pch_core_tests zyr_pch_widgets_tests)

# TRUE in out when one of the link items reaches Qt6::Widgets, directly or through what it links.
function(zyr_links_widgets out)
    set(pending ${ARGN})
    set(seen)
    while(pending)
        list(POP_FRONT pending item)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(item STREQUAL "Qt6::Widgets")
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        if(TARGET ${item} AND NOT item IN_LIST seen)
            list(APPEND seen ${item})
            get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
            if(links)
                list(APPEND pending ${links})
            endif()
        endif()
    endwhile()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# Gives target the precompiled headers of what it links; TESTS for test programs and fixtures.
function(zyr_use_pch target)
    cmake_parse_arguments(ARG "TESTS" "" "LINKS" ${ARGN})
    zyr_links_widgets(widgets ${ARG_LINKS})
    set(host zyr_pch_core)
    if(widgets)
        set(host zyr_pch_widgets)
    endif()
    if(ARG_TESTS)
        string(APPEND host _tests)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# Test sources compile in groups of ZYR_TEST_BATCH, each group one translation unit that includes its
# sources in turn: a test source spends most of its compile time on the headers and templates it
# shares with its neighbours. Each source keeps its names in a namespace of its own (ZYR_UNITY_ID, a
# name per source here, nothing in a build that compiles the sources one by one). The group files
# include their sources by paths relative to themselves, so that a clone in another folder reuses
# the compiler cache. ZYR_TEST_BATCH=1 compiles each source on its own.
set(ZYR_TEST_BATCH 8 CACHE STRING "Test sources compiled as one translation unit (1: each on its own)")
function(zyr_test_batches program sources out)
    set(tests)
    set(others)
    foreach(source IN LISTS sources)
        set(grouped FALSE)
        if(source MATCHES "/tests/.*\\.cpp$" AND ZYR_TEST_BATCH GREATER 1)
            # A source with a class of its own for moc includes moc's output by its own name.
            file(STRINGS ${source} moc REGEX "^#include \"[^\"]*\\.moc\"")
            if(NOT moc)
                set(grouped TRUE)
            endif()
        endif()
        if(grouped)
            list(APPEND tests ${source})
        else()
            list(APPEND others ${source})
        endif()
    endforeach()
    list(SORT tests)
    set(folder ${CMAKE_BINARY_DIR}/batches)
    set(batch 0)
    set(count 0)
    set(content)
    set(result ${others})
    list(LENGTH tests total)
    set(seen 0)
    foreach(source IN LISTS tests)
        file(RELATIVE_PATH path ${folder} ${source})
        math(EXPR seen "${seen} + 1")
        string(APPEND content "#undef ZYR_UNITY_ID\n#define ZYR_UNITY_ID zyr_file_${seen}\n#include \"${path}\"\n")
        math(EXPR count "${count} + 1")
        if(count EQUAL ZYR_TEST_BATCH OR seen EQUAL total)
            set(file ${folder}/${program}_${batch}.cpp)
            file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
            list(APPEND result ${file})
            math(EXPR batch "${batch} + 1")
            set(count 0)
            set(content)
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# The test program NAME_tests (or PROGRAM) of the library NAME from the sources given, registered with CTest; gui
# gives it a QApplication (widgets, fonts, offscreen grabs) instead of a QCoreApplication. It registers
# what its library and its test_depends register, from a source written into the build folder once
# every target is declared (zyr_write_test_registrations).
function(zyr_test_program name sources gui test_depends)
    cmake_parse_arguments(ARG "" "PROGRAM" "" ${ARGN})
    set(program ${name}_tests)
    if(ARG_PROGRAM)
        set(program ${ARG_PROGRAM})
    endif()
    set(registrations ${CMAKE_BINARY_DIR}/registrations/${program}.cpp)
    zyr_test_batches(${program} "${sources}" sources)
    add_executable(${program} ${sources} ${registrations})
    target_compile_definitions(${program} PRIVATE ZYR_UNITY_ID=)
    set_property(GLOBAL APPEND PROPERTY ZYR_TEST_PROGRAMS ${program})
    set_target_properties(${program} PROPERTIES ZYR_REGISTERS "${name};${test_depends}")
    if(gui)
        set(test_main zyr_testmain_gui)
    else()
        set(test_main zyr_testmain)
    endif()
    target_link_libraries(${program} PRIVATE ${name} zyr_testsupport ${test_main} ${test_depends})
    zyr_warnings(${program})
    zyr_test_code(${program})
    zyr_use_pch(${program} TESTS LINKS ${name} ${test_main} ${test_depends})
    # Sources are compiled from the build folder and ccache makes their paths relative to it:
    # tests that find their data beside their source (__FILE__) run from there too. Each test is
    # labelled with its library, so that a run can choose the cases of some libraries. The cases
    # are listed when ctest starts, once per build of the program (cmake/ZyrTestBatches.cmake).
    set(batches ${CMAKE_CURRENT_BINARY_DIR}/${program}_batches.cmake)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${program}_include.cmake CONTENT
"if(NOT EXISTS [==[${batches}]==] OR [==[$<TARGET_FILE:${program}>]==] IS_NEWER_THAN [==[${batches}]==])
    include([==[${PROJECT_SOURCE_DIR}/cmake/ZyrTestBatches.cmake]==])
    zyr_write_test_batches([==[$<TARGET_FILE:${program}>]==] [==[${batches}]==] [==[${CMAKE_BINARY_DIR}]==] [==[${name}]==] [==[${program}_ready]==])
endif()
include([==[${batches}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${program}_include.cmake)
    # The ready databases the cases start from are made before any of them runs, so that no case
    # waits while another builds one.
    add_test(NAME ${program}.ready COMMAND ${program} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${program}.ready PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QELZYR_TEST_READY=all" FIXTURES_SETUP ${program}_ready LABELS ${name})
endfunction()

# The include folder of the target NAME from the current source folder: a folder of the build tree that holds only a
# link to the source folder, under its path from the source root. A target sees through it the headers of its own
# folder and of what it links, never the whole source tree, so an include of an undeclared module fails to compile.
function(zyr_include_folder name out)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    if(NOT IS_SYMLINK ${root}/${folder})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    endif()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# Product sources compile in groups of at most ZYR_PRODUCT_BATCH, each group one translation unit:
# a source spends most of its compile time on the headers it shares with its neighbours. Sources
# group only where their file-local names differ (scripts/source-batches.py); when a change gives
# a source a file-local name that a neighbour in its group has too, configuring again regroups them.
# All libraries are grouped in one run of the script once they are declared (zyr_write_product_batches),
# so that the interpreter starts once, not once per library.
set(ZYR_PRODUCT_BATCH 8 CACHE STRING "Product sources compiled as one translation unit (1: each on its own)")
# The system interpreter first: a version manager's shim in front of it costs a tenth of a second a call.
find_program(ZYR_PYTHON python3 HINTS /usr/bin REQUIRED)
function(zyr_product_batches name sources)
    set(cpp ${sources})
    list(FILTER cpp INCLUDE REGEX "\\.cpp$")
    list(LENGTH cpp count)
    if(ZYR_PRODUCT_BATCH GREATER 1 AND count GREATER 1)
        set_property(GLOBAL APPEND PROPERTY ZYR_BATCHED_LIBRARIES ${name})
        set_target_properties(${name} PROPERTIES ZYR_BATCHED_SOURCES "${cpp}")
    endif()
endfunction()

# Groups the sources of every library zyr_product_batches marked: the libraries with their sources go
# to the script in one listing, and the groups come back as one listing of CMake that sets each
# library's files to compile, which then take the place of its sources. Run once every library is
# declared and before anything reads the libraries' sources.
function(zyr_write_product_batches)
    get_property(libraries GLOBAL PROPERTY ZYR_BATCHED_LIBRARIES)
    if(NOT libraries)
        return()
    endif()
    set(folder ${CMAKE_BINARY_DIR}/batches)
    # A source with compile options of its own stays on its own: in a batch its neighbours' code would
    # compile without them, and it with theirs.
    set(requests)
    foreach(name IN LISTS libraries)
        get_target_property(cpp ${name} ZYR_BATCHED_SOURCES)
        get_target_property(source_dir ${name} SOURCE_DIR)
        set(batched)
        foreach(source IN LISTS cpp)
            get_source_file_property(options ${source} DIRECTORY ${source_dir} COMPILE_OPTIONS)
            if(NOT options)
                list(APPEND batched ${source})
            endif()
        endforeach()
        set_target_properties(${name} PROPERTIES ZYR_BATCHED_SOURCES "${batched}")
        string(APPEND requests "${name};${batched}\n")
    endforeach()
    file(WRITE ${folder}/requests.txt "${requests}")
    execute_process(
        COMMAND ${ZYR_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/source-batches.py ${ZYR_PRODUCT_BATCH} ${folder}
                ${folder}/requests.txt ${folder}/listing.cmake
        COMMAND_ERROR_IS_FATAL ANY)
    include(${folder}/listing.cmake)
    foreach(name IN LISTS libraries)
        get_target_property(cpp ${name} ZYR_BATCHED_SOURCES)
        get_target_property(sources ${name} SOURCES)
        list(REMOVE_ITEM sources ${cpp})
        set_property(TARGET ${name} PROPERTY SOURCES ${ZYR_BATCHES_${name}} ${sources})
    endforeach()
endfunction()

# A product library: shared, so that the test programs and the program load one copy of it instead of each
# holding its own; DEPENDS is what its headers expose to its users too, USES what only its sources use.
function(zyr_product_library name sources include depends uses)
    zyr_require_declared(${name} ${depends} ${uses})
    add_library(${name} SHARED ${sources})
    zyr_product_batches(${name} "${sources}")
    # No export macro: every symbol is exported, and the objects compile as those of a static library would.
    # Not -Bsymbolic-functions, though it takes a quarter off a test process's symbol lookups: a template function
    # instantiated both here and in its user would have two addresses (the chapter kind table compares them).
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_include_directories(${name} PUBLIC ${include})
    target_link_libraries(${name} PUBLIC ${depends} PRIVATE ${uses})
    zyr_warnings(${name})
    zyr_use_pch(${name} LINKS ${depends} ${uses})
endfunction()

# The files matching the globs (patterns below folder) in folder and its subfolders, leaving out those of every
# subfolder with a CMakeLists.txt of its own (another target's folder) and those whose path below folder matches
# the regular expression skip (none when empty).
function(zyr_folder_sources out folder skip)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${ARGN})
    file(GLOB_RECURSE listings CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*/CMakeLists.txt)
    foreach(listing IN LISTS listings)
        cmake_path(GET listing PARENT_PATH other)
        list(FILTER files EXCLUDE REGEX "^${other}/")
    endforeach()
    if(skip)
        list(FILTER files EXCLUDE REGEX "${skip}")
    endif()
    list(TRANSFORM files PREPEND ${folder}/)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# One library per source folder: every .cpp of the folder and its feature subfolders belongs to it, and every .cpp
# below its tests/ folder to one test program registered with CTest. DEPENDS and USES as for zyr_product_library.
# GUI_TESTS gives the test program a QApplication (widgets, fonts, offscreen grabs) instead of a QCoreApplication.
function(zyr_library name)
    cmake_parse_arguments(ARG "GUI_TESTS" "" "DEPENDS;USES;TEST_DEPENDS" ${ARGN})
    # The library's own files lie outside tests/, testkit/ and main/ (a program's own source).
    set(own_folder ${CMAKE_CURRENT_SOURCE_DIR})
    zyr_folder_sources(sources ${own_folder} "(^|/)(tests|testkit|main)/" ${own_folder}/*.cpp)
    zyr_folder_sources(headers ${own_folder} "(^|/)(tests|testkit|main)/" ${own_folder}/*.h)
    if(NOT sources)
        message(STATUS "${name}: no sources yet")
        return()
    endif()
    zyr_include_folder(${name} include)
    zyr_product_library(${name} "${sources};${headers}" ${include} "${ARG_DEPENDS}" "${ARG_USES}")

    zyr_folder_sources(test_sources ${own_folder}/tests "" ${own_folder}/tests/*.cpp)
    if(test_sources)
        zyr_test_program(${name} "${test_sources}" "${ARG_GUI_TESTS}" "${ARG_TEST_DEPENDS}")
    endif()
endfunction()

# A library of shared test fixtures: every .cpp of the folder, for the test programs that name it; a folder of
# headers only makes an interface library.
function(zyr_testkit name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    zyr_include_folder(${name} include)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${include})
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} GTest::gtest)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} GTest::gtest)
    zyr_warnings(${name})
    zyr_test_code(${name})
    zyr_use_pch(${name} TESTS LINKS ${ARG_DEPENDS})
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

# entry: the layer's entry point, empty for a layer that registers nothing of its own.
function(zyr_module_target name sources tests gui include depends uses test_depends entry)
    # A layer without sources yet still hands its dependencies on to the layers above it.
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${include})
        target_link_libraries(${name} INTERFACE ${depends} ${uses})
        zyr_module_entry(${name} "${entry}" "${depends};${uses}")
        return()
    endif()
    zyr_product_library(${name} "${sources}" ${include} "${depends}" "${uses}")
    zyr_module_entry(${name} "${entry}" "${depends};${uses}")
    if(tests)
        zyr_test_program(${name} "${tests}" "${gui}" "${test_depends}")
    endif()
endfunction()

# One module of the product: its data library NAME (recordsets and command objects, QtCore only)
# from the files outside view/ folders, and its view library NAME_view (forms, lists, field
# members and the module's entry point) from the files inside them, each with one test program
# of the tests/ folders in its part. A module declares what it uses, layer by layer: DEPENDS what
# its headers expose to its users too, USES what only its sources include; the view library uses
# the module's data library. It sees the headers of its own folder and of what it declares.
# ENTRY and VIEW_ENTRY name the layers' entry points (void(), declared in a header of the layer),
# which first call those of the module layers the layer declares; scripts/check-layering.py holds
# them to it.
function(zyr_module name)
    cmake_parse_arguments(ARG "" "ENTRY;VIEW_ENTRY"
        "EXCLUDE;DEPENDS;USES;VIEW_DEPENDS;VIEW_USES;TEST_DEPENDS;VIEW_TEST_DEPENDS" ${ARGN})
    zyr_module_sources(data data "${ARG_EXCLUDE}")
    zyr_module_sources(view view "${ARG_EXCLUDE}")
    zyr_include_folder(${name} include)
    zyr_module_target(${name} "${data_sources}" "${data_tests}" FALSE ${include} "${ARG_DEPENDS}" "${ARG_USES}"
                      "${ARG_TEST_DEPENDS}" "${ARG_ENTRY}")
    zyr_module_target(${name}_view "${view_sources}" "${view_tests}" TRUE ${include} "${name};${ARG_VIEW_DEPENDS}"
                      "${ARG_VIEW_USES}" "${ARG_VIEW_TEST_DEPENDS}" "${ARG_VIEW_ENTRY}")
endfunction()

# Marks the module layer target with its entry point, or, when it has none, with what it declares: a
# layer without one stands for the entry points of what it declares.
function(zyr_module_entry target entry declares)
    if(entry)
        set_target_properties(${target} PROPERTIES ZYR_ENTRY ${entry})
    else()
        set_target_properties(${target} PROPERTIES ZYR_ENTRY_THROUGH "${declares}")
    endif()
endfunction()

# The entry points of the targets given, in their order and each once: a module layer's own, or those
# of what a module layer without one declares; other targets have none.
function(zyr_entry_points out)
    set(entries)
    zyr_require_declared(registrations ${ARGN})
    foreach(item IN LISTS ARGN)
        if(NOT TARGET ${item})
            continue()
        endif()
        get_target_property(entry ${item} ZYR_ENTRY)
        get_target_property(through ${item} ZYR_ENTRY_THROUGH)
        if(entry)
            list(APPEND entries ${entry})
        elseif(through)
            zyr_entry_points(inner ${through})
            list(APPEND entries ${inner})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES entries)
    set(${out} ${entries} PARENT_SCOPE)
endfunction()

# Writes each test program's registrations: the entry points of its library and of its test_depends,
# called by a namespace-scope initialiser, so before any test opens its database. Run once every target
# is declared, as a test may depend on a module declared after its own.
function(zyr_write_test_registrations)
    get_property(programs GLOBAL PROPERTY ZYR_TEST_PROGRAMS)
    foreach(program IN LISTS programs)
        get_target_property(registers ${program} ZYR_REGISTERS)
        zyr_entry_points(entries ${registers})
        set(text "// Written by zyr_test_program: what ${program} registers before its tests run.\n")
        if(entries)
            list(TRANSFORM entries APPEND "()" OUTPUT_VARIABLE calls)
            list(TRANSFORM entries PREPEND "void " OUTPUT_VARIABLE declarations)
            list(JOIN declarations "();\n" declarations)
            list(JOIN calls ", " calls)
            string(APPEND text "${declarations}();\n\nnamespace {\n"
                   "[[maybe_unused]] const bool kRegistered = (${calls}, true);\n} // namespace\n")
        endif()
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/registrations/${program}.cpp CONTENT "${text}")
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zyr_write_test_registrations)

# NAME_static: the objects of the product library NAME in a static library, for a program that runs with nothing of
# the build beside it and takes from it only the objects it needs. The copy holds the library's headers, hands on its
# include folder and links what the library links, each product library by its own copy (made first) and each item of
# a REPLACE pair (item, replacement) by its replacement.
function(zyr_static_copy name)
    cmake_parse_arguments(ARG "" "" "REPLACE" ${ARGN})
    get_target_property(headers ${name} SOURCES)
    list(FILTER headers INCLUDE REGEX "\\.h$")
    add_library(${name}_static STATIC $<TARGET_OBJECTS:${name}> ${headers})
    get_target_property(include ${name} INTERFACE_INCLUDE_DIRECTORIES)
    target_include_directories(${name}_static PUBLIC ${include})
    get_target_property(public ${name} INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${name} LINK_LIBRARIES)
    foreach(link IN LISTS links)
        set(copy ${link})
        if(TARGET ${link}_static)
            set(copy ${link}_static)
        endif()
        list(FIND ARG_REPLACE ${link} at)
        if(at GREATER_EQUAL 0)
            math(EXPR at "${at} + 1")
            list(GET ARG_REPLACE ${at} copy)
        endif()
        if(link IN_LIST public)
            target_link_libraries(${name}_static PUBLIC ${copy})
        else()
            target_link_libraries(${name}_static PRIVATE ${copy})
        endif()
    endforeach()
endfunction()
