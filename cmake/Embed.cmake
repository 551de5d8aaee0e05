# Collects the data files that are built into the executable. Every entry is a logical path
# (what code asks the resource store for) and the file on disk that holds it.
define_property(GLOBAL PROPERTY ZUVO_EMBED_ENTRIES
  BRIEF_DOCS "logical=path pairs built into zuvo" FULL_DOCS "see cmake/Embed.cmake")
define_property(GLOBAL PROPERTY ZUVO_EMBED_DEPENDS
  BRIEF_DOCS "targets that produce embedded files" FULL_DOCS "see cmake/Embed.cmake")

# zuvo_embed_files(LOGICAL_PREFIX FILE...): embeds each FILE as LOGICAL_PREFIX/<file name>.
function(zuvo_embed_files prefix)
  foreach(file IN LISTS ARGN)
    get_filename_component(name "${file}" NAME)
    set_property(GLOBAL APPEND PROPERTY ZUVO_EMBED_ENTRIES "${prefix}/${name}\t${file}")
  endforeach()
endfunction()

# zuvo_embed_tree(DIR): embeds every file under the source folder DIR with its relative path.
function(zuvo_embed_tree dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${file}")
    if(rel MATCHES "README.md$")
      continue()
    endif()
    set_property(GLOBAL APPEND PROPERTY ZUVO_EMBED_ENTRIES "${rel}\t${file}")
  endforeach()
endfunction()

# zuvo_embed_library(TARGET): a static library holding every collected entry.
function(zuvo_embed_library target)
  get_property(entries GLOBAL PROPERTY ZUVO_EMBED_ENTRIES)
  get_property(producers GLOBAL PROPERTY ZUVO_EMBED_DEPENDS)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.list")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
  string(REPLACE ";" "\n" text "${entries}")
  file(GENERATE OUTPUT "${list_file}" CONTENT "${text}\n")
  set(deps)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^[^\t]*\t" "" path "${entry}")
    list(APPEND deps "${path}")
  endforeach()
  if(EMSCRIPTEN)
    # The browser build's assembler has no .incbin: the files are copied into a folder that
    # the page loads (emscripten's file packager, into <name>.data beside the program) and
    # read from there at the first look-up. The program is linked again when any changes.
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${target}_files")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.copied")
    add_custom_command(OUTPUT "${out}" "${stamp}"
      COMMAND zuvo_embed "${out}" "${list_file}" "${folder}" /zuvo/embedded
      COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
      DEPENDS zuvo_embed "${list_file}" ${deps} ${producers}
      COMMENT "Packing data files for ${target}")
    add_library(${target} OBJECT "${out}")
    target_link_options(${target} INTERFACE "SHELL:--preload-file ${folder}@/zuvo/embedded")
    set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS "${stamp}")
  else()
    add_custom_command(OUTPUT "${out}"
      COMMAND zuvo_embed "${out}" "${list_file}"
      DEPENDS zuvo_embed "${list_file}" ${deps} ${producers}
      COMMENT "Embedding data files into ${target}")
    # The data is copied in by the assembler, so the source must be compiled again when any
    # of it changes, even when the generated text stays the same.
    set_source_files_properties("${out}" PROPERTIES OBJECT_DEPENDS "${deps}")
    add_library(${target} OBJECT "${out}")
  endif()
  target_link_libraries(${target} PUBLIC zuvo_platform)
endfunction()
