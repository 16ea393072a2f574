#pragma once

#include "framework/platform/db/LongBinary.h"

#include <QString>

// Field content written to files that other programs open. Failures give FALSE or an empty
// path; nothing throws.

// Writes all bytes into the existing file (neither created nor truncated).
bool SaveLongBinaryToFile(const CLongBinary& field, const QString& path);
// A new file of that name (reduced to its base name) in the private temporary folder; empty
// when the name is unusable, an old file of that name cannot be replaced, or writing fails.
QString SaveLongBinaryToTempFile(const CLongBinary& field, const QString& fileName);
QString SaveLongBinaryToTempRtf(const CLongBinary& field);
QString SaveLongBinaryToTempJpg(const CLongBinary& field);
// The same with any extension (given without its dot).
QString SaveLongBinaryToTempFileExt(const CLongBinary& field, const QString& extension);
