# Run by ctest before the cases of a test program: lists the program's cases and declares one test per suite and
# database kind (the part of a parameterised case's name after its last "/"). The cases of one test share a process and
# so its start and the table registry it builds; each case still makes its own database. A suite's walks run per module
# (their parameter), so no test holds a core for long.
#   zyr_write_test_batches(PROGRAM OUTPUT WORKING_DIRECTORY LABEL FIXTURE)
function(zyr_write_test_batches program output working_directory label fixture)
    execute_process(
        COMMAND "${program}" --gtest_list_tests
        WORKING_DIRECTORY "${working_directory}"
        OUTPUT_VARIABLE listing
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${listing}")
    endif()
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suite "")
    set(batches "")
    foreach(line IN LISTS lines)
        # A suite line ("Suite." or "Prefix/Suite.", a comment after it) or a case line (two spaces, then the name).
        if(line MATCHES "^([^ #]+)\\.")
            set(suite "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  ([^ #]+)")
            set(case "${CMAKE_MATCH_1}")
            if(case MATCHES "^DISABLED_" OR suite MATCHES "(^|/)DISABLED_")
                continue()
            endif()
            if(case MATCHES "/([^/]+)$")
                set(batch "${suite}.*/${CMAKE_MATCH_1}")
            else()
                set(batch "${suite}.*")
            endif()
            list(FIND batches "${batch}" known)
            if(known EQUAL -1)
                list(APPEND batches "${batch}")
            endif()
        endif()
    endforeach()
    set(text "")
    foreach(batch IN LISTS batches)
        string(APPEND text "add_test([==[${batch}]==] [==[${program}]==] [==[--gtest_filter=${batch}]==])\n"
               "set_tests_properties([==[${batch}]==] PROPERTIES WORKING_DIRECTORY [==[${working_directory}]==] "
               "ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS [==[${label}]==] FIXTURES_REQUIRED [==[${fixture}]==])\n")
    endforeach()
    file(WRITE "${output}" "${text}")
endfunction()
