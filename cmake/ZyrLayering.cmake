# Writes every project target with its folder, the project targets it links directly, those of
# them it passes on to its users and its sources into the build folder, and registers the tests
# that hold them and every include to the layers and to the declared links, and the module map
# to the declarations, beside the test that refuses the retired ways in the sources. Included
# last in the top-level CMakeLists.txt, when every target exists.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(zyr_layering_collect dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        zyr_layering_collect(${subdir} sub_targets)
        list(APPEND targets ${sub_targets})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Libraries and programs whose sources lie in the project, not in the build folder (fetched code).
function(zyr_layering_project_targets out)
    zyr_layering_collect(${PROJECT_SOURCE_DIR} candidates)
    set(targets)
    foreach(target IN LISTS candidates)
        get_target_property(type ${target} TYPE)
        get_target_property(dir ${target} SOURCE_DIR)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${dir}" NORMALIZE in_project)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${dir}" NORMALIZE in_build)
        if(type MATCHES "LIBRARY|EXECUTABLE" AND in_project AND NOT in_build)
            list(APPEND targets ${target})
        endif()
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The project targets a link property of target names. Items may be generator expressions or carry
# a directory id (x::@(...)): every project target named in them counts, except in $<LINK_ONLY:x>,
# which links x without handing on its include folders (a static library's private link).
function(zyr_layering_links target property project_targets out)
    get_target_property(items ${target} ${property})
    set(links)
    if(items)
        list(FILTER items EXCLUDE REGEX "^\\$<LINK_ONLY:")
        string(REGEX MATCHALL "[A-Za-z0-9_.+-]+" names "${items}")
        foreach(name IN LISTS names)
            if(name IN_LIST project_targets AND NOT name STREQUAL target)
                list(APPEND links ${name})
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES links)
    list(JOIN links " " links)
    set(${out} "${links}" PARENT_SCOPE)
endfunction()

function(zyr_layering_sources target out)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(items ${target} SOURCES)
    set(sources)
    if(NOT items)
        set(items)
    endif()
    foreach(source IN LISTS items)
        if(source MATCHES "\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" NORMALIZE in_build)
        if(NOT in_build)
            file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
            list(APPEND sources ${source})
        endif()
    endforeach()
    list(JOIN sources " " sources)
    set(${out} "${sources}" PARENT_SCOPE)
endfunction()

function(zyr_layering_write file)
    zyr_layering_project_targets(targets)
    string(CONCAT text "# target type folder, then the project targets it links directly (links), those of them\n"
                       "# it passes on to its users (interface) and its sources\n")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(dir ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
        if(folder STREQUAL "")
            set(folder .)
        endif()
        zyr_layering_links(${target} INTERFACE_LINK_LIBRARIES "${targets}" interface)
        # An interface library compiles nothing of its own: its headers use what it passes on.
        if(type STREQUAL "INTERFACE_LIBRARY")
            set(links "${interface}")
        else()
            zyr_layering_links(${target} LINK_LIBRARIES "${targets}" links)
        endif()
        zyr_layering_sources(${target} sources)
        string(APPEND text "${target} ${type} ${folder}\n    links ${links}\n    interface ${interface}\n"
               "    sources ${sources}\n")
    endforeach()
    file(WRITE ${file} "${text}")
endfunction()

set(ZYR_LAYERING_LINKS ${CMAKE_BINARY_DIR}/layering-links.txt)
zyr_layering_write(${ZYR_LAYERING_LINKS})
add_test(NAME layering
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layering.py ${PROJECT_SOURCE_DIR}
                 ${ZYR_LAYERING_LINKS})
# The module map in docs/Architecture.md is written from the same declarations the check reads.
add_test(NAME layering_architecture
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layering.py --check-architecture
                 ${PROJECT_SOURCE_DIR})
add_test(NAME layering_checker
         COMMAND ${Python3_EXECUTABLE} -B -m unittest test_check_layering
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/scripts/tests)
add_test(NAME retired
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-retired.py ${PROJECT_SOURCE_DIR})
add_test(NAME source_batches_checker
         COMMAND ${Python3_EXECUTABLE} -B -m unittest test_source_batches
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/scripts/tests)
add_test(NAME retired_checker
         COMMAND ${Python3_EXECUTABLE} -B -m unittest test_check_retired
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/scripts/tests)
# The README names only what exists and says what the program does not do as the reviewed list does.
add_test(NAME readme
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-readme.py ${PROJECT_SOURCE_DIR})
add_test(NAME readme_checker
         COMMAND ${Python3_EXECUTABLE} -B -m unittest test_check_readme
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/scripts/tests)
