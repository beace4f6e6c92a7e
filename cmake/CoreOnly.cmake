# The plug-in core on its own, as a static library under the plug-in's target name, for the
# bad-input builds: no editor, no web view, no plug-in formats. The framework's modules are
# compiled into it; users get their headers and settings through it.

set(_core_modules
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_formats juce_audio_processors_headless juce_audio_processors)

add_library(Humpenflug STATIC ${HUMPENFLUG_CORE_SOURCES} "${CMAKE_SOURCE_DIR}/tests/fuzz/WithoutEditor.cpp")

set(_core_definitions
    JUCE_WEB_BROWSER=0
    JUCE_STANDALONE_APPLICATION=1
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    ${HUMPENFLUG_JUCE_DEFINITIONS})
foreach(_module IN LISTS _core_modules)
    list(APPEND _core_definitions JUCE_MODULE_AVAILABLE_${_module}=1)
endforeach()

target_compile_definitions(Humpenflug PUBLIC ${_core_definitions})
target_include_directories(Humpenflug PUBLIC "${CMAKE_SOURCE_DIR}" "${JUCE_MODULES_DIR}")

# Linked privately: the modules' sources are compiled once, here, not again in every user.
target_link_libraries(Humpenflug
    PRIVATE
        HumpenflugAssets
        juce::juce_audio_processors
        juce::juce_audio_formats
    PUBLIC
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags)
