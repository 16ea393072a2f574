#pragma once

#include "mapengine/raster/MapRasterFile.h"

#include <QString>
#include <memory>

// The raster formats' reader, the plugin "libzyrgdal.so" in the program's folder, loaded on the
// first call and kept for the program's life (the files it opened live in its code).

// The file opened for reading; null when the reader cannot open it (MapRasterError says why). A
// reader that cannot be loaded is a CMapException naming the plugin.
std::unique_ptr<CMapRasterFile> MapOpenRasterFile(const QString& path);
// The text of the reader's last error.
QString MapRasterError();
