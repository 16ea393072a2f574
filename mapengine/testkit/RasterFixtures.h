/*
 * Builds test rasters: SRasterFixture collects size, type and optional properties through setters
 * that return the fixture for chaining, and WriteRaster turns it into a file. WriteRaster
 * registers the drivers itself, sets the bands' properties and pixels, then closes the dataset,
 * which flushes the data to disk. A GeoTIFF is created straight at the path, whereas a JPEG is
 * first built in memory and then copied.
 */
#pragma once

#include <QFile>
#include <QString>
#include <array>
#include <functional>
#include <gdal_priv.h>
#include <optional>
#include <vector>

// Small rasters written with GDAL into a test's temporary folder.
struct SRasterFixture
{
    SRasterFixture(int c, int r, int b, GDALDataType t = GDT_Byte) : columns(c), rows(r), bands(b), type(t) {}
    SRasterFixture& Values(std::function<double(int b, int i, int j)> v)
    {
        value = std::move(v);
        return *this;
    }
    // The height keeps its sign, so a raster with row 0 in the north needs a negative one:
    // Geo(100, 10, 500, -10) puts the upper left corner of column 1, row 1 at (110, 490). The two
    // rotation terms stay 0.
    SRasterFixture& Geo(double x, double width, double y, double height)
    {
        geoTransform = std::array<double, 6>{x, width, 0, y, 0, height};
        return *this;
    }
    SRasterFixture& NoData(double v)
    {
        noData = v;
        return *this;
    }
    SRasterFixture& Palette(std::vector<GDALColorEntry> entries)
    {
        palette = std::move(entries);
        return *this;
    }
    SRasterFixture& Statistics(double minimum, double maximum)
    {
        statistics = std::pair{minimum, maximum};
        return *this;
    }
    SRasterFixture& Sparse()
    {
        sparse = true;
        return *this;
    }

    int columns = 2;
    int rows = 2;
    int bands = 3;
    GDALDataType type = GDT_Byte;
    // Value of band b (1-based) at column i, row j (row 0 on top).
    std::function<double(int b, int i, int j)> value = [](int, int, int) { return 0.0; };
    std::optional<std::array<double, 6>> geoTransform;
    std::optional<double> noData;
    // Palette entries for a one-band raster.
    std::vector<GDALColorEntry> palette;
    // Minimum and maximum stored as the band's statistics.
    std::optional<std::pair<double, double>> statistics;
    // Only the blocks written are stored, so a large empty raster stays small.
    bool sparse = false;
};

inline void RegisterFixtureDrivers()
{
    GDALAllRegister();
    // The handler stays in place for later GDAL calls too, so errors that a test provokes print
    // nothing.
    CPLSetErrorHandler(CPLQuietErrorHandler);
}

// Written as a GeoTIFF, or through the JPEG driver's copy when the path ends in ".jpg".
inline bool WriteRaster(const QString& path, const SRasterFixture& f)
{
    RegisterFixtureDrivers();
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    // GDAL's JPEG driver offers CreateCopy but no Create, so the pixels need a MEM dataset as
    // their source.
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(jpeg ? "MEM" : "GTiff");
    char** options = nullptr;
    if (f.sparse) {
        options = CSLSetNameValue(options, "SPARSE_OK", "TRUE");
        options = CSLSetNameValue(options, "TILED", "YES");
    }
    GDALDataset* dataset =
        driver->Create(jpeg ? "" : QFile::encodeName(path).constData(), f.columns, f.rows, f.bands, f.type, options);
    CSLDestroy(options);
    if (!dataset)
        return false;
    if (f.geoTransform) {
        std::array<double, 6> gt = *f.geoTransform;
        dataset->SetGeoTransform(gt.data());
    }
    for (int b = 1; b <= f.bands; ++b) {
        GDALRasterBand* band = dataset->GetRasterBand(b);
        if (f.noData)
            band->SetNoDataValue(*f.noData);
        if (!f.palette.empty() && b == 1) {
            GDALColorTable table;
            for (int i = 0; i < int(f.palette.size()); ++i)
                table.SetColorEntry(i, &f.palette[size_t(i)]);
            band->SetColorTable(&table);
        }
        // A sparse fixture writes no pixels and never calls value, so the blocks stay absent from
        // the GeoTIFF.
        if (!f.sparse) {
            std::vector<double> values(size_t(f.columns) * size_t(f.rows));
            // Row by row from the top, as RasterIO expects: with 3 columns, column 1 of row 2
            // lands at 2 * 3 + 1 = 7.
            for (int j = 0; j < f.rows; ++j)
                for (int i = 0; i < f.columns; ++i)
                    values[size_t(j) * size_t(f.columns) + size_t(i)] = f.value(b, i, j);
            // GDAL converts the doubles to the band's type here; in a Byte band, values outside 0
            // to 255 are clamped.
            if (band->RasterIO(GF_Write, 0, 0, f.columns, f.rows, values.data(), f.columns, f.rows, GDT_Float64, 0, 0,
                               nullptr) != CE_None)
                return false;
        }
        // Only minimum and maximum come from the fixture; the mean is stored as 0 and the
        // deviation as 1, whatever the pixels hold.
        if (f.statistics)
            band->SetStatistics(f.statistics->first, f.statistics->second, 0.0, 1.0);
    }
    if (jpeg) {
        GDALDriver* jpegDriver = GetGDALDriverManager()->GetDriverByName("JPEG");
        char** copyOptions = CSLSetNameValue(nullptr, "QUALITY", "100");
        GDALDataset* copy =
            jpegDriver->CreateCopy(QFile::encodeName(path).constData(), dataset, FALSE, copyOptions, nullptr, nullptr);
        CSLDestroy(copyOptions);
        GDALClose(dataset);
        if (!copy)
            return false;
        GDALClose(copy);
        return true;
    }
    GDALClose(dataset);
    return true;
}

inline void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}
