# Warnings are set per target, never globally.
function(vorn_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    $<$<BOOL:${VORN_WERROR}>:-Werror>)
endfunction()
