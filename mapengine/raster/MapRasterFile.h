#pragma once

#include <cstdint>
#include <optional>

// What the raster layer reads of a raster file. The formats' reader is a plugin beside the
// program (MapRasterFormats.h loads it), so that a program that shows no raster background never
// loads the formats' libraries; the classes cross that boundary as abstract interfaces only.

// A band's values as stored: bytes, floating-point numbers or other integers.
enum class EMapBandType
{
    Byte,
    Float,
    Integer,
};

// One entry of a band's colour table, in the order the table gives them.
struct SMapColourEntry
{
    short c1 = 0;
    short c2 = 0;
    short c3 = 0;
    short c4 = 0;
};

// The part of a band a read takes (offset and size in the file) and the size it is read at.
struct SMapBandWindow
{
    int offsetX = 0;
    int offsetY = 0;
    int sourceColumns = 0;
    int sourceRows = 0;
    int columns = 0;
    int rows = 0;
};

class CMapRasterBand
{
public:
    virtual ~CMapRasterBand() = default;
    virtual EMapBandType Type() const = 0;
    virtual bool HasColourTable() const = 0;
    // The entry of the colour table; none without a table or past its end.
    virtual std::optional<SMapColourEntry> ColourEntry(int index) const = 0;
    // The band's own value range, or what its type allows when the file does not say.
    virtual double Minimum() const = 0;
    virtual double Maximum() const = 0;
    // The value that marks no data; none when the band has none.
    virtual std::optional<double> NoData() const = 0;
    // A band of grey values or of transparency.
    virtual bool IsGreyOrAlpha() const = 0;
    // Reads the window into columns × rows values, rows top first; false with the reader's
    // error (ZyrRasterError) when it cannot.
    virtual bool Read(const SMapBandWindow& window, std::uint8_t* values) = 0;
    virtual bool Read(const SMapBandWindow& window, std::int32_t* values) = 0;
    virtual bool Read(const SMapBandWindow& window, float* values) = 0;
    // Lets go of the blocks the reads kept.
    virtual void FlushCache() = 0;
};

class CMapRasterFile
{
public:
    virtual ~CMapRasterFile() = default;
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    // The six terms of the file's own georeference; false when it has none.
    virtual bool GeoTransform(double terms[6]) const = 0;
    virtual int BandCount() const = 0;
    // Band 1 to BandCount(); null for any other number.
    virtual CMapRasterBand* Band(int index) = 0;
};

// The plugin's entry points: the file of the path (in the file system's encoding) opened for
// reading, null when it cannot be; and the text of the reader's last error.
extern "C" {
using ZyrOpenRasterFileFunction = CMapRasterFile* (*)(const char* path);
using ZyrRasterErrorFunction = const char* (*)();
}
