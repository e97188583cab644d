# The icons in the hicolor theme: the program's icon and one per file type, each as SVG and as PNG in
# the sizes the theme lists. The file type icons come from one template (a sheet, a picture of what
# the file holds, the format's letters on a band of its colour); the PNGs are rendered at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(icon_dir ${CMAKE_CURRENT_SOURCE_DIR}/icons)
set(icon_out ${CMAKE_CURRENT_BINARY_DIR}/icons)

# Letters drawn as strokes in an 8 x 8 box, so that no font is needed to show them.
set(letter_J "M6.5 0 V5.5 C6.5 8.6 1 8.6 0.5 6")
set(letter_W "M0 0 L1.9 8 L3.75 3 L5.6 8 L7.5 0")
set(letter_S "M6.8 1.2 C5.6 -0.4 0.8 -0.3 0.8 2.1 C0.8 4.6 6.8 3.4 6.8 6 C6.8 8.6 1.6 8.6 0.4 6.8")
set(letter_C "M7 1.4 A3.9 4 0 1 0 7 6.6")
set(letter_K "M0.5 0 V8 M6.8 0 L0.8 5.2 M2.9 3.4 L7 8")

# A drawing shows a small floor plan, a symbol a door with its swing.
set(picture_drawing [[<path d="M17 9 H36 V36 H17 Z M17 22 H28 M28 22 V28 M28 36 V33"/><path d="M28 28 A5 5 0 0 1 33 33"/>]])
set(picture_symbol [[<path d="M18 36 H23 M40 36 H45 M23 36 V14"/><path d="M23 14 A22 22 0 0 1 45 36"/><circle cx="23" cy="36" r="1.6"/>]])

# name, picture, colour, last letter
set(icon_types
  "jww|drawing|#1f6fd1|W"
  "jws|symbol|#12826c|S"
  "jwc|drawing|#cf6a12|C"
  "jwk|symbol|#7d47c2|K")

set(icon_sources)
if(TARGET renvola)
  list(APPEND icon_sources "apps|renvola|${icon_dir}/renvola.svg")
endif()
foreach(row IN LISTS icon_types)
  string(REPLACE "|" ";" row ${row})
  list(GET row 0 ext)
  list(GET row 1 picture)
  list(GET row 2 COLOR)
  list(GET row 3 last)
  string(TOUPPER ${ext} TYPE_NAME)
  set(PICTURE ${picture_${picture}})
  set(LETTER1 ${letter_J})
  set(LETTER2 ${letter_W})
  set(LETTER3 ${letter_${last}})
  set(svg ${icon_out}/application-x-${ext}.svg)
  configure_file(${icon_dir}/mimetype.svg.in ${svg} @ONLY)
  list(APPEND icon_sources "mimetypes|application-x-${ext}|${svg}")
endforeach()

set(icon_pngs)
foreach(entry IN LISTS icon_sources)
  string(REPLACE "|" ";" entry ${entry})
  list(GET entry 0 context)
  list(GET entry 1 name)
  list(GET entry 2 svg)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context} RENAME ${name}.svg)
  foreach(size IN LISTS RENVOLA_ICON_SIZES)
    set(png ${icon_out}/${size}x${size}/${context}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_out}/${size}x${size}/${context}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context})
  endforeach()
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})
