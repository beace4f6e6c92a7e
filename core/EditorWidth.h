#pragma once

// Editor width limits, shared by the saved state and the editor.
constexpr int defaultEditorWidth = 960;
constexpr int minEditorWidth = 720;
constexpr int maxEditorWidth = 2400;
