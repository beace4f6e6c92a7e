set(HUMPENFLUG_CORE_SOURCES
    core/HumpenflugProcessor.cpp
    core/ParameterText.cpp
    core/PluginState.cpp
    core/ReaderLimits.cpp
    core/EventQueue.cpp
    core/Renderer.cpp
    core/SoundBank.cpp)
