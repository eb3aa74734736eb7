// Whether the start can reach a display at all.
#pragma once

// True when an X server that DISPLAY names on this machine, or a Wayland
// compositor that WAYLAND_DISPLAY names, takes a connection. An X server on
// another host counts as not answering: it is asked only after Qt failed to
// reach it, and asking again would mean a second wait on the network. Always
// true where no display server is named by the environment (Windows, macOS).
bool DisplayServerAnswers();
