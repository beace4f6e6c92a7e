#pragma once

namespace hf
{
// The Linux web view talks to its helper process through pipes; once that process is gone a
// write to the pipe raises SIGPIPE, whose default action ends the whole program (a DAW included).
// This turns that default into "ignore", so the write just fails. A handler that the host has
// installed is left alone.
void ignoreBrokenPipeSignal();
} // namespace hf
