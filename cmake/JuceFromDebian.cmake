# Brings in JUCE 9 from the folder that scripts/fetch-juce.sh unpacks Debian's sid packages into.
# JUCEConfig.cmake hard-codes /usr, so its two support files are included directly, and the
# project's own binary-data tool stands in for juceaide (the packaged one needs a newer glibc).

set(HUMPENFLUG_JUCE_ROOT "${CMAKE_SOURCE_DIR}/.deps/juce/usr" CACHE PATH
    "Folder holding the unpacked JUCE packages (share/juce/modules, lib/*/cmake/JUCE-*)")

file(GLOB _juce_cmake_dirs "${HUMPENFLUG_JUCE_ROOT}/lib/*/cmake/JUCE-9*")
list(SORT _juce_cmake_dirs)
list(POP_BACK _juce_cmake_dirs JUCE_CMAKE_DIR)
if(NOT JUCE_CMAKE_DIR OR NOT EXISTS "${HUMPENFLUG_JUCE_ROOT}/share/juce/modules/juce_core")
    message(FATAL_ERROR "JUCE 9 not found below ${HUMPENFLUG_JUCE_ROOT}: run scripts/fetch-juce.sh")
endif()

# The framework carries a few fixes of ours (scripts/juce-patches). They are applied at every
# configure, so that a JUCE unpacked before a fix was added gets it as well; a patched file gets a
# new time stamp and is recompiled.
file(GLOB HUMPENFLUG_JUCE_PATCHES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/scripts/juce-patches/*.patch")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/scripts/patch-juce.sh" ${HUMPENFLUG_JUCE_PATCHES})
execute_process(
    COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/patch-juce.sh" "${HUMPENFLUG_JUCE_ROOT}/share/juce/modules"
    RESULT_VARIABLE _juce_patch_result)
if(NOT _juce_patch_result EQUAL 0)
    message(FATAL_ERROR "The JUCE below ${HUMPENFLUG_JUCE_ROOT} cannot take the patches of scripts/juce-patches")
endif()

add_executable(hf_binarydata "${CMAKE_SOURCE_DIR}/tools/binarydata/main.cpp")
target_compile_features(hf_binarydata PRIVATE cxx_std_17)
add_executable(juce::juceaide ALIAS hf_binarydata)

set(JUCE_MODULES_DIR "${HUMPENFLUG_JUCE_ROOT}/share/juce/modules" CACHE INTERNAL "JUCE modules")
include("${JUCE_CMAKE_DIR}/JUCEModuleSupport.cmake")
include("${JUCE_CMAKE_DIR}/JUCEUtils.cmake")

foreach(_module IN ITEMS
        juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
        juce_audio_basics juce_audio_formats juce_audio_devices juce_audio_processors_headless
        juce_audio_processors juce_audio_utils juce_audio_plugin_client)
    juce_add_module("${JUCE_MODULES_DIR}/${_module}" ALIAS_NAMESPACE juce)
endforeach()

# Debian's "+ds" modules leave the codec and image libraries out; link the system's instead.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HF_SYSTEM_CODECS REQUIRED IMPORTED_TARGET
    flac vorbis vorbisfile vorbisenc ogg opus opusfile libopusenc libpng libjpeg libwebp zlib)
target_link_libraries(juce_audio_formats INTERFACE PkgConfig::HF_SYSTEM_CODECS)
target_link_libraries(juce_graphics INTERFACE PkgConfig::HF_SYSTEM_CODECS)
