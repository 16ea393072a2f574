# Fails the configuration on a project target that name declares before its folder is added: what it
# links would be read as nothing (its precompiled header, the entry points a registration calls).
function(zyr_require_declared name)
    foreach(item IN LISTS ARGN)
        if(item MATCHES "^zyr" AND NOT TARGET ${item})
            message(FATAL_ERROR "${name} declares ${item}, which is not declared before it: add the folder of ${item} "
                                "before that of ${name}")
        endif()
    endforeach()
endfunction()
