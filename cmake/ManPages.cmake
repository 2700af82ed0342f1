# The manual page of every installed program, made at build time by help2man from the program's
# own --help and --version, compressed as Debian's policy asks (gzip -9n) and installed as
# share/man/man1/NAME.1.gz. Included after every folder, so every program target exists.
include(GNUInstallDirs)

if(CMAKE_CROSSCOMPILING)
  return() # help2man runs the programs it describes
endif()

find_program(DIVARE_HELP2MAN help2man REQUIRED)
find_program(DIVARE_LOCALEDEF localedef REQUIRED)
find_program(DIVARE_GZIP gzip REQUIRED)

# The help texts are Portuguese, and help2man reads their "Uso:", "ou:", "Opções:" and "Exemplos:"
# (and writes NOME, SINOPSE, OPÇÕES, ...) only in a pt_BR locale. The build makes that locale
# itself from the locale sources, so the pages are the same whatever locales the machine has
# generated and whatever locale the user runs the build in.
set(DIVARE_LOCALE_SOURCE /usr/share/i18n/locales/pt_BR)
if(NOT EXISTS ${DIVARE_LOCALE_SOURCE})
  message(FATAL_ERROR "The manual pages need ${DIVARE_LOCALE_SOURCE} (Debian's package locales; scripts/setup installs it)")
endif()
set(man_dir ${CMAKE_BINARY_DIR}/man)
set(man_locale ${man_dir}/locale/pt_BR.UTF-8)
add_custom_command(
  OUTPUT ${man_locale}/LC_CTYPE
  COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}/locale
  COMMAND ${DIVARE_LOCALEDEF} -i pt_BR -f UTF-8 ${man_locale}
  DEPENDS ${DIVARE_LOCALE_SOURCE}
  COMMENT "Making the pt_BR.UTF-8 locale the manual pages are written in"
  VERBATIM
)

# The date at the foot of each page: the packager's SOURCE_DATE_EPOCH, else the last commit's, so a
# rebuild of the same sources writes the same pages. Without either help2man takes today's.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(man_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(
    COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE man_epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
  )
endif()

# The pages written, named in each other's "VEJA TAMBÉM".
set(man_names)
if(TARGET Divare)
  list(APPEND man_names Divare divare-demo)
endif()
foreach(program IN ITEMS divare-render divare-inspect make-demo-site)
  if(TARGET ${program})
    list(APPEND man_names ${program})
  endif()
endforeach()

set(man_pages)
# divare_man_page(NAME PROGRAM DESCRIPTION <one line> [VERSION <first line of --version>] DEPENDS ...)
# help2man decodes what it reads from a file but not its own command line, so the Portuguese name
# line goes through a small include file. The program runs with no display: a --help that needed
# one would fail the build here, not on a user's server.
macro(divare_man_page name program)
  cmake_parse_arguments(page "" "DESCRIPTION;VERSION" "DEPENDS" ${ARGN})
  set(page ${man_dir}/man1/${name}.1)
  set(page_include "--name=\"${page_DESCRIPTION}\"\n")
  if(page_VERSION)
    string(APPEND page_include "--version-string=\"${page_VERSION}\"\n")
  endif()
  set(page_see_also ${man_names})
  list(REMOVE_ITEM page_see_also ${name})
  if(page_see_also)
    list(TRANSFORM page_see_also PREPEND ".BR ")
    list(TRANSFORM page_see_also APPEND " (1)")
    list(JOIN page_see_also ",\n" page_see_also)
    string(APPEND page_include "\n[VEJA TAMBÉM]\n${page_see_also}\n")
  endif()
  file(CONFIGURE OUTPUT ${man_dir}/${name}.h2m CONTENT "${page_include}" @ONLY)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}/man1
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY LOCPATH=${man_dir}/locale
            SOURCE_DATE_EPOCH=${man_epoch}
            ${DIVARE_HELP2MAN} --locale=pt_BR.UTF-8 --no-info --section=1 --include=${man_dir}/${name}.h2m
            --output=${page} ${program}
    COMMAND ${DIVARE_GZIP} -9nf ${page}
    DEPENDS ${page_DEPENDS} ${man_dir}/${name}.h2m ${man_locale}/LC_CTYPE
    COMMENT "Writing the manual page of ${name}"
    VERBATIM
  )
  list(APPEND man_pages ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endmacro()

if(TARGET Divare)
  divare_man_page(Divare $<TARGET_FILE:Divare> DEPENDS Divare
                  DESCRIPTION "visualizador 3D da construção de uma usina hidrelétrica")
  # A shell script that hands its options to Divare: its help is its own, its version Divare's.
  divare_man_page(divare-demo ${PROJECT_SOURCE_DIR}/app/divare-demo DEPENDS ${PROJECT_SOURCE_DIR}/app/divare-demo
                  DESCRIPTION "abre o Divare na obra de demonstração, escrita na primeira vez"
                  VERSION "divare-demo (Divare Dinâmico) ${PROJECT_VERSION}")
endif()
if(TARGET divare-render)
  divare_man_page(divare-render $<TARGET_FILE:divare-render> DEPENDS divare-render
                  DESCRIPTION "desenha sem tela imagens e vídeos 4D da obra")
endif()
if(TARGET divare-inspect)
  divare_man_page(divare-inspect $<TARGET_FILE:divare-inspect> DEPENDS divare-inspect
                  DESCRIPTION "mostra o que uma cena 3DS contém depois de carregada como o Divare a carrega")
endif()
if(TARGET make-demo-site)
  divare_man_page(make-demo-site $<TARGET_FILE:make-demo-site> DEPENDS make-demo-site
                  DESCRIPTION "escreve a obra de demonstração do Divare")
endif()
if(man_pages)
  add_custom_target(divare_man_pages ALL DEPENDS ${man_pages})
endif()
