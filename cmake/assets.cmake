# Lays out <build>/assets, where the programs look for their pictures, fonts and sounds.
set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(asset_folder ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${asset_folder}/fonts ${asset_folder}/audio)

# Links, so that an edited picture shows without a build.
foreach(folder art pages)
  file(CREATE_LINK ${asset_sources}/${folder} ${asset_folder}/${folder} SYMBOLIC)
endforeach()

find_file(TITLE_FONT Dosis-ExtraBold.otf PATH_SUFFIXES share/fonts/opentype/dosis REQUIRED)
find_file(SENTENCE_FONT Quicksand-Bold.ttf PATH_SUFFIXES share/fonts/truetype/quicksand REQUIRED)
file(COPY ${TITLE_FONT} ${SENTENCE_FONT} DESTINATION ${asset_folder}/fonts)

find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATH_SUFFIXES share/sounds/sf3 REQUIRED)
file(GLOB audio_sources CONFIGURE_DEPENDS ${asset_sources}/music/sound_* ${asset_sources}/sounds/sound_*)
file(GLOB audio_tools CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/audio/*)
foreach(source ${audio_sources})
  cmake_path(GET source STEM name)
  set(rendered ${asset_folder}/audio/${name}.ogg)
  add_custom_command(
    OUTPUT ${rendered}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/audio/render.sh ${SOUND_FONT} ${source} ${rendered}
    DEPENDS ${source} ${audio_tools}
    COMMENT "Rendering ${name}"
    VERBATIM)
  list(APPEND rendered_audio ${rendered})
endforeach()
add_custom_target(audio DEPENDS ${rendered_audio})
