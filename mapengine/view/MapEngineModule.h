#pragma once

// Registers the map engine's view classes; the maps module calls it once at start.
void QelRegisterMapEngineView();
