#pragma once

#include "mapengine/coordinates/MapRect.h"
#include "mapengine/layers/MapColour.h"
#include "mapengine/raster/MapRasterFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// The six words of a world file: pixel width, two rotation terms (ignored), the negative pixel
// height, and the centre of the top-left pixel.
struct SMapWorldFile
{
    double values[6] = {0, 0, 0, 0, 0, 0};
};

// Whitespace-separated words, "," read as "."; missing words are 0.
SMapWorldFile ParseWorldFile(const QByteArray& text);
// The world files of a raster in the order they are tried: the extension + "w", its first and
// last letters + "w", and ".wld".
QStringList WorldFileCandidates(const QString& path);

// A GeoTIFF or JPEG background read through the raster formats' reader: placed in map units from the file's own
// georeference or a world file, and read, each time the view's extent changes, only where the
// view shows it and at no more pixels than the view has, into an RGB image stored bottom row
// first. Single-band value grids are coloured by elevation and shaded by slope. Every failure is
// a CMapException naming the file.
class CMapRaster
{
public:
    enum EFileType
    {
        kNone = 0,
        kTiff = 4,
        kJpeg = 5
    };

    explicit CMapRaster(QString path);
    ~CMapRaster();
    CMapRaster(const CMapRaster&) = delete;
    CMapRaster& operator=(const CMapRaster&) = delete;

    const QString& GetPath() const { return m_strPath; }
    // The name, the file's existence and its type by the extension (TIF, TIFF or JPG).
    void CheckFile();
    // Georeference, band 1's value range and its transparent colour.
    void ReadGeoreference();
    // Releases the dataset; the image stays.
    void Close();
    // Reads the part under the extent with at most about budget pixels; nothing before the
    // georeference or for the extent of the last call.
    void PrepareWindow(double xMin, double yMin, double xMax, double yMax, long budget);

    // Red in the low byte; row 0 is the top row of the image, black outside it.
    std::uint32_t GetPixel(int row, int column) const;
    // The pixel centres of the whole raster, as of the last preparation.
    const MapRect& GetRasterExtent() const { return m_rasterExtent; }
    // The whole raster's box from its georeference: first column x + pixel width × columns,
    // bottom row y + pixel height × rows.
    MapRect GetGeoExtent() const;

    EFileType GetFileType() const { return m_eFileType; }
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    double GetPixelWidth() const { return m_dPixelWidth; }
    double GetPixelHeight() const { return m_dPixelHeight; }
    double GetFirstColumnX() const { return m_dFirstColumnX; }
    double GetBottomRowY() const { return m_dBottomRowY; }
    int GetRasterColumns() const { return m_nRasterColumns; }
    int GetRasterRows() const { return m_nRasterRows; }
    double GetMinimum() const { return m_dMinimum; }
    double GetMaximum() const { return m_dMaximum; }
    bool IsTransparent() const { return m_bTransparent; }
    const SMapRgb& GetTransparentColour() const { return m_transparentColour; }
    bool IsGeoreferenced() const { return m_bGeoreferenced; }
    bool IsPrepared() const { return m_bPrepared; }
    // 3 bytes a pixel, rows bottom first; empty when nothing was read.
    const std::vector<std::uint8_t>& GetImage() const { return m_image; }

private:
    struct SWindow;

    void OpenDataset();
    CMapRasterBand* FirstBand();
    CMapRasterBand* ReadableBand(int index);
    static double NoDataOrDefault(const CMapRasterBand* band);
    // Runs a reader; a failure other than the layer's own is told as the reader's kind.
    template <typename F> void RunReader(const char* kind, F read);
    void ReadRgb(const SWindow& window);
    template <typename T> void ReadPalette(const SWindow& window);
    template <typename T> void ReadGrid(const SWindow& window);
    template <typename T> std::vector<T> ReadBand(CMapRasterBand* band, const SWindow& window);
    void AllocateImage(int columns, int rows);
    void SetPixel(int row, int column, const SMapRgb& colour);
    [[noreturn]] void ThrowReaderError() const;
    QString Quoted() const;

    QString m_strPath;
    EFileType m_eFileType = kNone;
    std::unique_ptr<CMapRasterFile> m_pDataset;
    int m_nColumns = 0;
    int m_nRows = 0;
    double m_dPixelWidth = 0.0;
    double m_dPixelHeight = 0.0;
    double m_dFirstColumnX = 0.0;
    double m_dBottomRowY = 0.0;
    int m_nRasterColumns = 0;
    int m_nRasterRows = 0;
    double m_dRasterPixelWidth = 0.0;
    double m_dRasterPixelHeight = 0.0;
    double m_dRasterFirstColumnX = 0.0;
    double m_dRasterBottomRowY = 0.0;
    double m_dMinimum = 0.0;
    double m_dMaximum = 0.0;
    bool m_bTransparent = false;
    SMapRgb m_transparentColour{255, 255, 255};
    bool m_bGeoreferenced = false;
    bool m_bPrepared = false;
    MapRect m_rasterExtent;
    std::vector<std::uint8_t> m_image;
    int m_nImageColumns = 0;
    int m_nImageRows = 0;
    // YMin, XMin, YMax, XMax of the last preparation.
    double m_lastWindow[4] = {0, 0, 0, 0};
    // Image columns and rows, source offsets and source size of the last band read.
    int m_lastRead[6] = {-1, -1, -1, -1, -1, -1};
};
