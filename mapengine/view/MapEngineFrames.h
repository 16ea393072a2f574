#pragma once

// The map window's bars and panes, and the frame of the lists whose rows show in the map with its toolbar; from the
// map engine's entry point.
void QelRegisterMapEngineFrames();
