# The game page is assembled from its modules at build time; it, three.js, the sounds and the
# badge are compiled into both deliverables as byte arrays (namespace BinaryData).

find_program(HUMPENFLUG_NODE node REQUIRED)

set(HUMPENFLUG_PAGE_HTML "${CMAKE_BINARY_DIR}/page/index.html")
# A page built elsewhere can be compiled in instead, so the native side builds while the page
# modules are half-way through a change.
set(HUMPENFLUG_PREBUILT_PAGE "" CACHE FILEPATH "Use this index.html instead of assembling the page")
set(HUMPENFLUG_THREE_JS "${CMAKE_SOURCE_DIR}/node_modules/three/build/three.min.js")

if(NOT EXISTS "${HUMPENFLUG_THREE_JS}")
    message(FATAL_ERROR "three.js missing: run 'npm ci' in ${CMAKE_SOURCE_DIR}")
endif()

# Empty keeps the page's own default address (page/src/board/service-address.js).
set(HUMPENFLUG_HIGHSCORE_API "" CACHE STRING "Address of the high-score service the page talks to")

file(GLOB_RECURSE HUMPENFLUG_PAGE_INPUTS CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/page/src/*"
    "${CMAKE_SOURCE_DIR}/page/styles/*"
    "${CMAKE_SOURCE_DIR}/page/*.html"
    "${CMAKE_SOURCE_DIR}/tools/page/build-page.mjs")

# Assembles the page into out_file; an address given as a further argument replaces the
# high-score service address (the tests build a page of their own this way).
function(humpenflug_assemble_page out_file)
    set(_options)
    if(ARGC GREATER 1)
        list(APPEND _options "--highscore-api=${ARGV1}")
    endif()
    add_custom_command(
        OUTPUT "${out_file}"
        COMMAND "${HUMPENFLUG_NODE}" "${CMAKE_SOURCE_DIR}/tools/page/build-page.mjs" ${_options} "${out_file}"
        WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
        DEPENDS ${HUMPENFLUG_PAGE_INPUTS}
        COMMENT "Assembling the game page ${out_file}"
        VERBATIM)
endfunction()

if(HUMPENFLUG_PREBUILT_PAGE)
    configure_file("${HUMPENFLUG_PREBUILT_PAGE}" "${HUMPENFLUG_PAGE_HTML}" COPYONLY)
elseif(HUMPENFLUG_HIGHSCORE_API)
    humpenflug_assemble_page("${HUMPENFLUG_PAGE_HTML}" "${HUMPENFLUG_HIGHSCORE_API}")
else()
    humpenflug_assemble_page("${HUMPENFLUG_PAGE_HTML}")
endif()

set(_asset_files "${HUMPENFLUG_PAGE_HTML}" "${HUMPENFLUG_THREE_JS}")

# The sound files are the ones the core's sound table names (one row per line there), so the
# bank and the build cannot disagree about them.
set(_sound_table "${CMAKE_SOURCE_DIR}/core/SoundTable.h")
set(_sound_row "^ *{ *[0-9]+, *\"[^\"]+\", *\"([^\"]+)\" *},")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_sound_table}")
file(STRINGS "${_sound_table}" _sound_rows REGEX "${_sound_row}")

if(NOT _sound_rows)
    message(FATAL_ERROR "no sound rows found in ${_sound_table}")
endif()

foreach(_row IN LISTS _sound_rows)
    string(REGEX REPLACE "${_sound_row}.*" "\\1" _sound_file "${_row}")
    list(APPEND _asset_files "${CMAKE_SOURCE_DIR}/assets/${_sound_file}")
endforeach()

if(EXISTS "${CMAKE_SOURCE_DIR}/assets/tolvik-badge.svg")
    list(APPEND _asset_files "${CMAKE_SOURCE_DIR}/assets/tolvik-badge.svg")
endif()

juce_add_binary_data(HumpenflugAssets SOURCES ${_asset_files})

# Keep the arrays out of the plug-in's exported symbols.
set_target_properties(HumpenflugAssets PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
