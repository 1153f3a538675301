# Builds the campaign's island files into the game, which reads no asset of its own while it runs.
file(GLOB island_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/islands/level*.island)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${island_files})

set(island_rows "")
foreach(file ${island_files})
  string(REGEX REPLACE ".*level([0-9]+)\\.island$" "\\1" level ${file})
  file(READ ${file} text)
  string(APPEND island_rows "{${level}, R\"island(${text})island\"},\n")
endforeach()

set(generated_folder ${PROJECT_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${generated_folder}/island_files.inc CONTENT "@island_rows@" @ONLY)
set_source_files_properties(src/islands/campaign.cpp PROPERTIES INCLUDE_DIRECTORIES ${generated_folder})
