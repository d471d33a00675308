# The layers of libpelorn, lowest first. scripts/check-layers holds the includes to the same order.
set(PELORN_LAYERS core navmodel avatars rendering widgets navigation selection configuration scenarios)

# Declares a layer as the object library pelorn_<name>. Objects, unlike archives, keep the static initializers that
# register classes.
function(pelorn_add_layer name)
    add_library(pelorn_${name} OBJECT ${ARGN})
    target_link_libraries(pelorn_${name} PUBLIC kry)
    set_target_properties(pelorn_${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    if(name STREQUAL "core")
        target_precompile_headers(pelorn_core PRIVATE ${PELORN_STANDARD_HEADERS})
    else()
        target_precompile_headers(pelorn_${name} REUSE_FROM pelorn_core)
    endif()
endfunction()

# Sets <out> to the layers from the lowest up to and including <top>; to none for the platform.
function(pelorn_layers_up_to top out)
    list(FIND PELORN_LAYERS ${top} index)
    math(EXPR count "${index} + 1")
    list(SUBLIST PELORN_LAYERS 0 ${count} layers)
    set(${out} ${layers} PARENT_SCOPE)
endfunction()
