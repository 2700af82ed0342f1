# One place for the flags of the project's own targets: the warnings always, as errors only with
# DIVARE_STRICT (the project's scripts and CI).
function(divare_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
  if(DIVARE_STRICT)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(DIVARE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
