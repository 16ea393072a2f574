/*
 * Turns one raster file into an RGB image cut and scaled to the current map view. ReadGeoreference
 * has to succeed first: it fixes the pixel size, origin, value range and transparent colour, and
 * keeps a copy of the full raster's geometry. PrepareWindow then works from that copy, describes
 * the visible part as an SWindow and hands it to ReadRgb, ReadGrid or ReadPalette, chosen by band
 * 1 and the band count. These readers fill the shared m_image bottom row first, and GetPixel reads
 * it back with row 0 at the top. Foreign exceptions inside the two main steps are turned into
 * CMapException.
 */
#include "mapengine/layers/MapRaster.h"

#include "mapengine/layers/MapColorRamp.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/layers/MapRasterFormats.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// The text after the last "." of the path, as written.
QString WrittenExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QString WithoutExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.left(dot);
}

// Keeps the low eight bits instead of clamping, so values outside 0..255 wrap: 300 gives 44 and
// -9999 gives 241. Fractions are cut towards zero by the cast, so callers that want rounding do it
// beforehand.
unsigned char LowByte(double value)
{
    return static_cast<unsigned char>(static_cast<std::int64_t>(value) & 0xFF);
}

} // namespace

// One read request: the source rectangle in raster pixels, with its offset counted from the top
// left, and the size of the image it is scaled into. SameAs and StoreIn must use the same order of
// the six numbers, which is that of m_lastRead.
struct CMapRaster::SWindow
{
    int nColumns = 0;
    int nRows = 0;
    int nOffsetX = 0;
    int nOffsetY = 0;
    int nSourceColumns = 0;
    int nSourceRows = 0;

    bool SameAs(const int last[6]) const
    {
        return nColumns == last[0] && nRows == last[1] && nOffsetX == last[2] && nOffsetY == last[3] &&
               nSourceColumns == last[4] && nSourceRows == last[5];
    }
    void StoreIn(int last[6]) const
    {
        last[0] = nColumns;
        last[1] = nRows;
        last[2] = nOffsetX;
        last[3] = nOffsetY;
        last[4] = nSourceColumns;
        last[5] = nSourceRows;
    }
};

SMapWorldFile ParseWorldFile(const QByteArray& text)
{
    SMapWorldFile file;
    // Line breaks count as whitespace here, so one value per line and all values on one line parse
    // alike. A word that is no number becomes 0, as a missing one does; a zero pixel size is then
    // refused by ReadGeoreference.
    const QList<QByteArray> words = text.simplified().split(' ');
    for (qsizetype i = 0; i < 6 && i < words.size(); ++i) {
        QByteArray word = words[i];
        word.replace(',', '.');
        file.values[i] = std::atof(word.constData());
    }
    return file;
}

QStringList WorldFileCandidates(const QString& path)
{
    // The letter case of the extension is kept, which matters on case-sensitive file systems:
    // "map.TIF" gives "map.TIFw", "map.TFw" and "map.wld".
    const QString extension = WrittenExtension(path);
    const QString stem = WithoutExtension(path);
    QStringList names{stem + QLatin1Char('.') + extension + QLatin1Char('w')};
    if (!extension.isEmpty())
        names << stem + QLatin1Char('.') + extension.front() + extension.back() + QLatin1Char('w');
    names << stem + QStringLiteral(".wld");
    return names;
}

CMapRaster::CMapRaster(QString path) : m_strPath(std::move(path)) {}

CMapRaster::~CMapRaster()
{
    Close();
}

QString CMapRaster::Quoted() const
{
    return QLatin1Char('\'') + m_strPath + QLatin1Char('\'');
}

void CMapRaster::ThrowReaderError() const
{
    throw CMapException(QStringLiteral("Soubor ") + Quoted() + QStringLiteral(": ") + MapRasterError());
}

void CMapRaster::CheckFile()
{
    if (m_strPath.isEmpty())
        throw CMapException(QStringLiteral("Nebylo nastaveno jméno souboru !"));
    // The type is judged by the target of a symbolic link, so a link named "background" that
    // points to "map.tif" is accepted as TIFF. Existence is checked first because
    // canonicalFilePath is empty for a missing file.
    const QFileInfo info(m_strPath);
    if (!info.exists())
        throw CMapException(QStringLiteral("Soubor ") + Quoted() + QStringLiteral(" nebyl nalezen !"));
    // The extension as the file is named on disk.
    const QString extension = QFileInfo(info.canonicalFilePath()).suffix().toUpper();
    if (extension == QLatin1String("TIFF") || extension == QLatin1String("TIF"))
        m_eFileType = kTiff;
    else if (extension == QLatin1String("JPG"))
        m_eFileType = kJpeg;
    else
        throw CMapException(QStringLiteral("Typ '") + extension + QStringLiteral("' není podporovaný !"));
}

// Opens on demand and does nothing while a dataset is held. PrepareWindow can therefore run after
// Close: the georeference lives in the fields and only the file has to be opened again.
void CMapRaster::OpenDataset()
{
    if (m_pDataset)
        return;
    m_pDataset = MapOpenRasterFile(m_strPath);
    if (!m_pDataset)
        throw CMapException(QStringLiteral("Soubor ") + Quoted() +
                            QStringLiteral(" se nepodařilo otevřít pro gegrafické zpracování !"));
}

void CMapRaster::Close()
{
    m_pDataset.reset();
}

// Bands are numbered from 1. The dataset must already be open, as the pointer is used unchecked;
// callers run OpenDataset first.
CMapRasterBand* CMapRaster::FirstBand()
{
    CMapRasterBand* band = m_pDataset->Band(1);
    if (!band)
        throw CMapException(QStringLiteral("Pro soubor ") + Quoted() +
                            QStringLiteral(" se nepodařilo získat raster band !"));
    return band;
}

void CMapRaster::ReadGeoreference()
{
    try {
        OpenDataset();
        m_nColumns = m_pDataset->Columns();
        m_nRows = m_pDataset->Rows();
        double gt[6];
        // The transform gives the outer corner of the top-left pixel, while the fields hold pixel
        // centres, hence the half pixels. gt[5] is negative for a north-up raster and the stored
        // height is positive. With gt[0] = 100, gt[1] = 10, gt[3] = 500, gt[5] = -10 and 50 rows,
        // the first column is at 105 and the bottom row at 500 - 5 - 490 = 5.
        if (m_pDataset->GeoTransform(gt)) {
            m_dPixelWidth = gt[1];
            m_dFirstColumnX = gt[0] + gt[1] * 0.5;
            m_dPixelHeight = -gt[5];
            m_dBottomRowY = gt[3] + gt[5] * 0.5 + gt[5] * (m_nRows - 1);
        } else {
            // Used when no world file opens either: one map unit per pixel, with the centre of the
            // bottom-left pixel at 0, 0.
            m_dPixelWidth = 1.0;
            m_dFirstColumnX = 0.0;
            m_dPixelHeight = 1.0;
            m_dBottomRowY = 0.0;
            // The first candidate that opens decides, whatever it contains. World files already
            // give pixel centres, so no half pixel is added: a top row at 495 with 50 rows of
            // height 10 puts the bottom row at 495 - 490 = 5.
            for (const QString& name : WorldFileCandidates(m_strPath)) {
                QFile file(name);
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const SMapWorldFile world = ParseWorldFile(file.readAll());
                m_dPixelWidth = world.values[0];
                m_dPixelHeight = -world.values[3];
                m_dFirstColumnX = world.values[4];
                m_dBottomRowY = world.values[5] - (m_nRows - 1) * m_dPixelHeight;
                break;
            }
        }
        // A pixel of no size would divide every later read by zero.
        if (!std::isfinite(m_dPixelWidth) || !std::isfinite(m_dPixelHeight) || m_dPixelWidth == 0.0 ||
            m_dPixelHeight == 0.0)
            throw std::runtime_error("pixel size");

        // Plain bytes are shown as they are, so their range is fixed at 0..255. For other data the
        // band supplies the limits, which ReadPalette uses for scaling and ReadGrid for building
        // the colour ramp.
        CMapRasterBand* band = FirstBand();
        const bool table = band->HasColourTable();
        if (band->Type() == EMapBandType::Byte && !table) {
            m_dMinimum = 0.0;
            m_dMaximum = 255.0;
        } else {
            m_dMinimum = band->Minimum();
            m_dMaximum = band->Maximum();
        }

        m_bTransparent = false;
        m_transparentColour = SMapRgb();
        // The no-data value is turned into the colour that such pixels get in the image: through
        // the colour table if there is one, from up to three bands' own no-data values, or as a
        // grey for a single band. A single-band value of -9999 gives the grey 241, because LowByte
        // wraps.
        if (const std::optional<double> noData = band->NoData()) {
            m_bTransparent = true;
            if (table) {
                if (const std::optional<SMapColourEntry> entry = band->ColourEntry(int(*noData) & 0xFF))
                    m_transparentColour = {LowByte(entry->c1), LowByte(entry->c2), LowByte(entry->c3)};
            } else if (m_pDataset->BandCount() >= 2) {
                unsigned char* components[3] = {&m_transparentColour.red, &m_transparentColour.green,
                                                &m_transparentColour.blue};
                for (int i = 1; i <= std::min(3, m_pDataset->BandCount()); ++i)
                    *components[i - 1] = LowByte(std::trunc(NoDataOrDefault(m_pDataset->Band(i))));
            } else {
                const unsigned char value = LowByte(std::trunc(*noData));
                m_transparentColour = {value, value, value};
            }
        }

        // PrepareWindow overwrites m_nColumns, m_dPixelWidth and their companions with those of
        // the visible part. These copies keep the full raster, so each new view is computed from
        // the original geometry and not from the previous window.
        m_nRasterColumns = m_nColumns;
        m_nRasterRows = m_nRows;
        m_dRasterPixelWidth = m_dPixelWidth;
        m_dRasterPixelHeight = m_dPixelHeight;
        m_dRasterFirstColumnX = m_dFirstColumnX;
        m_dRasterBottomRowY = m_dBottomRowY;
        // Set after everything above has succeeded. Until the first success PrepareWindow returns
        // at once; after it GetPixel throws until a window has been prepared.
        m_bGeoreferenced = true;
        m_bPrepared = false;
    } catch (const CMapException&) {
        throw;
    } catch (...) {
        throw CMapException(QStringLiteral("Chyba při otevírání souboru ") + Quoted() + QStringLiteral(" !"));
    }
}

MapRect CMapRaster::GetGeoExtent() const
{
    return {m_dFirstColumnX, m_dFirstColumnX + m_dPixelWidth * m_nColumns, m_dBottomRowY,
            m_dBottomRowY + m_dPixelHeight * m_nRows};
}

void CMapRaster::PrepareWindow(double xMin, double yMin, double xMax, double yMax, long budget)
{
    if (!m_bGeoreferenced)
        return;
    // The extents are compared exactly, and the budget takes no part: a new budget with the same
    // extent reads nothing.
    if (m_lastWindow[0] == yMin && m_lastWindow[1] == xMin && m_lastWindow[2] == yMax && m_lastWindow[3] == xMax)
        return;
    m_lastWindow[0] = yMin;
    m_lastWindow[1] = xMin;
    m_lastWindow[2] = yMax;
    m_lastWindow[3] = xMax;
    try {
        OpenDataset();
        const double a = m_dRasterPixelWidth;
        const double e = m_dRasterPixelHeight;
        const double x0 = m_dRasterFirstColumnX;
        const double y0 = m_dRasterBottomRowY;
        // Coordinates here are pixel centres, so the last column lies columns - 1 steps from the
        // first. y1 is the top row, because y grows upwards from the bottom row.
        const double x1 = x0 + (m_nRasterColumns - 1) * a;
        const double y1 = y0 + (m_nRasterRows - 1) * e;
        m_rasterExtent = {x0, x1, y0, y1};
        m_dFirstColumnX = x0;

        const bool outside = x0 - a > xMax || xMin > x1 + a || y1 + e < yMin || y0 - e > yMax;
        double top = y1;
        double f = 1.0;
        int imageColumns = 0;
        int imageRows = 0;
        if (!outside) {
            double left = x0;
            // Moves the left edge to the pixel centre nearest to the view's edge, so the window
            // starts on a whole source column. With x0 = 105 and a = 10, xMin = 128 gives k = 2
            // and left = 125, while xMin = 131 leaves a remainder of 6, raises k to 3 and gives
            // 135. The top edge is treated the same way, downwards from y1.
            if (x0 < xMin) {
                const double d = xMin - x0;
                double k = std::trunc(d / a);
                if (d - k * a > a / 2)
                    k += 1;
                left = x0 + k * a;
            }
            if (y1 > yMax) {
                const double t = y1 - yMax;
                double k = std::trunc(t / e);
                if (t - k * e > e / 2)
                    k += 1;
                top = y1 - k * e;
            }
            double w = x1 - left;
            if (x1 > xMax) {
                w = xMax - left;
                if (w - std::trunc(w) > a / 2)
                    w += a;
            }
            const double h = y0 < yMin ? top - yMin : top - y0;
            // Adding 1 turns a distance between centres into a pixel count: 4 columns 10 units
            // apart span 30, and 30 / 10 + 1 = 4.
            const double u = w / a + 1;
            const double v = h / e + 1;
            SWindow window;
            // The window never reaches past the raster, however the rounding above ends.
            window.nSourceColumns = std::clamp(int(std::trunc(u + 0.5)), 1, m_nRasterColumns);
            window.nSourceRows = std::clamp(int(std::trunc(v + 0.5)), 1, m_nRasterRows);
            m_dFirstColumnX = left;

            // The raster gets the share of the pixel budget that matches the share of the view it
            // covers, and f is the reduction per axis that meets it. For 400 × 200 source pixels
            // and a share of 20000, f = sqrt(80000 / 20000) = 2, giving a 200 × 100 image. The
            // lower limit of 1 prevents enlarging. A single row or column has zero area and an
            // empty view gives no finite share; both keep f at 1.
            const double covered = std::abs(h * w / ((yMax - yMin) * (xMax - xMin))) * double(budget);
            if (covered > 0.0 && std::isfinite(covered))
                f = std::max(1.0, std::sqrt(std::abs(u * v) / covered));
            imageColumns = int(std::trunc(u / f + 0.5));
            imageRows = int(std::trunc(v / f + 0.5));
            // A thin strip can round down to 0 pixels: 1 column at f = 4 gives trunc(0.75) = 0.
            // The buffer and the read still need at least one.
            window.nColumns = std::max(1, imageColumns);
            window.nRows = std::max(1, imageRows);
            // Offsets count source pixels from the top-left corner, so the vertical one is
            // measured down from y1. The limits keep offset plus size inside the raster: with 100
            // columns and a window of 40, the offset is at most 60.
            window.nOffsetX = int(std::trunc((left - x0) / a + 0.5));
            window.nOffsetY = int(std::trunc((y1 - top) / e + 0.5));
            window.nOffsetX = std::max(0, std::min(window.nOffsetX, m_nRasterColumns - window.nSourceColumns));
            window.nOffsetY = std::max(0, std::min(window.nOffsetY, m_nRasterRows - window.nSourceRows));

            CMapRasterBand* band = FirstBand();
            const EMapBandType type = band->Type();
            const bool floats = type == EMapBandType::Float;
            // Bytes without a colour table are copied as colours. One band of another type without
            // a table is treated as elevations, and the rest goes through the palette reader.
            // Float data is read as float and other types as 32-bit integers, so fractions survive
            // where they exist.
            if (type == EMapBandType::Byte && !band->HasColourTable())
                ReadRgb(window);
            else if (m_pDataset->BandCount() == 1 && !band->HasColourTable())
                floats ? ReadGrid<float>(window) : ReadGrid<std::int32_t>(window);
            else
                floats ? ReadPalette<float>(window) : ReadPalette<std::int32_t>(window);
            if (m_image.empty())
                throw CMapException(QStringLiteral("Soubor ") + Quoted() + QStringLiteral(" se nepodařilo načíst !"));
        }
        m_nColumns = imageColumns;
        m_nRows = imageRows;
        // The pixels grow by the factor the image shrank by, which keeps it in place on the map: a
        // = 10 with f = 2 gives 20. The bottom row is counted down from the top edge, which was
        // snapped to the source rows.
        m_dPixelWidth = a * f;
        m_dPixelHeight = e * f;
        m_dBottomRowY = top - (m_nRows - 1) * m_dPixelHeight;
        m_bPrepared = true;
    } catch (const CMapException&) {
        throw;
    } catch (...) {
        throw CMapException(QStringLiteral("Chyba při nahrávání souboru ") + Quoted() + QStringLiteral(" !"));
    }
}

void CMapRaster::AllocateImage(int columns, int rows)
{
    // White is the starting value, so a channel that no band writes stays 255 in a new image.
    m_image.assign(size_t(columns) * size_t(rows) * 3, 255);
    m_nImageColumns = columns;
    m_nImageRows = rows;
}

// Row 0 is the bottom row here, unlike in GetPixel. There is no range check; row and column must
// lie within the last AllocateImage.
void CMapRaster::SetPixel(int row, int column, const SMapRgb& colour)
{
    std::uint8_t* pixel = &m_image[(size_t(row) * size_t(m_nImageColumns) + size_t(column)) * 3];
    pixel[0] = colour.red;
    pixel[1] = colour.green;
    pixel[2] = colour.blue;
}

// The buffer has the size of the image, not of the source window, so the reader does the scaling
// between the two. A failed read throws with the reader's own error text. The values come top row
// first, and callers flip them.
template <typename T> std::vector<T> CMapRaster::ReadBand(CMapRasterBand* band, const SWindow& window)
{
    std::vector<T> values(size_t(window.nColumns) * size_t(window.nRows));
    const SMapBandWindow read{window.nOffsetX,    window.nOffsetY, window.nSourceColumns,
                              window.nSourceRows, window.nColumns, window.nRows};
    if (!band->Read(read, values.data()))
        ThrowReaderError();
    return values;
}

CMapRasterBand* CMapRaster::ReadableBand(int index)
{
    CMapRasterBand* band = m_pDataset->Band(index);
    if (!band)
        throw CMapException(QStringLiteral("Pro soubor ") + Quoted() + QStringLiteral(" se nezdařilo získat Band !"));
    return band;
}

// A band without a no-data value answers the reader's default, 0.
double CMapRaster::NoDataOrDefault(const CMapRasterBand* band)
{
    return band ? band->NoData().value_or(0.0) : 0.0;
}

// The layer's own exceptions pass unchanged because they already carry an exact message. Others,
// such as running out of memory for a buffer, are reported with the kind of data being read.
template <typename F> void CMapRaster::RunReader(const char* kind, F read)
{
    try {
        read();
    } catch (const CMapException&) {
        throw;
    } catch (...) {
        throw CMapException(QStringLiteral("Chyba při nahrávání ") + QLatin1String(kind) + QStringLiteral(" souboru ") +
                            Quoted() + QStringLiteral(" !"));
    }
}

void CMapRaster::ReadRgb(const SWindow& window)
{
    RunReader("RGB", [&] {
        // The image is allocated anew when its size changes or none exists. With the same size, an
        // identical window means the pixels are already there, and a moved one overwrites them in
        // place.
        if (window.nColumns != m_lastRead[0] || window.nRows != m_lastRead[1] || m_image.empty())
            AllocateImage(window.nColumns, window.nRows);
        else if (window.SameAs(m_lastRead))
            return;
        const int bands = std::min(3, m_pDataset->BandCount());
        for (int t = 1; t <= bands; ++t) {
            CMapRasterBand* band = ReadableBand(t);
            const std::vector<std::uint8_t> values = ReadBand<std::uint8_t>(band, window);
            for (int r = 0; r < window.nRows; ++r) {
                const std::uint8_t* source = &values[size_t(window.nRows - 1 - r) * size_t(window.nColumns)];
                for (int i = 0; i < window.nColumns; ++i) {
                    std::uint8_t* pixel = &m_image[(size_t(r) * size_t(window.nColumns) + size_t(i)) * 3];
                    // A single band is spread over all three channels as grey; otherwise band 1
                    // fills red, band 2 green and band 3 blue.
                    if (bands == 1)
                        pixel[0] = pixel[1] = pixel[2] = source[i];
                    else
                        pixel[t - 1] = source[i];
                }
            }
            band->FlushCache();
        }
        window.StoreIn(m_lastRead);
    });
}

template <typename T> void CMapRaster::ReadPalette(const SWindow& window)
{
    RunReader("COMPLEX", [&] {
        AllocateImage(window.nColumns, window.nRows);
        const CMapRasterBand* tableBand = FirstBand();
        const int bands = std::min(3, m_pDataset->BandCount());
        const double range = m_dMaximum - m_dMinimum;
        for (int t = 1; t <= bands; ++t) {
            CMapRasterBand* band = ReadableBand(t);
            const double z = NoDataOrDefault(band);
            const bool grey = band->IsGreyOrAlpha();
            const std::vector<T> values = ReadBand<T>(band, window);
            for (int r = 0; r < window.nRows; ++r) {
                const T* source = &values[size_t(window.nRows - 1 - r) * size_t(window.nColumns)];
                for (int i = 0; i < window.nColumns; ++i) {
                    const double v = double(source[i]);
                    std::uint8_t* pixel = &m_image[(size_t(r) * size_t(window.nColumns) + size_t(i)) * 3];
                    // Table colours come from band 1's table even for values of other bands. An
                    // entry sets the whole pixel, so with several bands the last one with an entry
                    // decides its colour. For a grey or alpha band the fourth component is used as
                    // grey.
                    const std::optional<SMapColourEntry> entry = tableBand->ColourEntry(int(std::trunc(v)));
                    if (entry) {
                        if (grey)
                            pixel[0] = pixel[1] = pixel[2] = LowByte(entry->c4);
                        else {
                            pixel[0] = LowByte(entry->c1);
                            pixel[1] = LowByte(entry->c2);
                            pixel[2] = LowByte(entry->c3);
                        }
                        continue;
                    }
                    // Halves round to even.
                    const unsigned char value = LowByte(std::nearbyint(v != z ? (v - m_dMinimum) * 255 / range : v));
                    if (bands == 1)
                        pixel[0] = pixel[1] = pixel[2] = value;
                    else
                        pixel[t - 1] = value;
                }
            }
            band->FlushCache();
        }
        window.StoreIn(m_lastRead);
    });
}

template <typename T> void CMapRaster::ReadGrid(const SWindow& window)
{
    RunReader("GRID", [&] {
        const int columns = window.nColumns;
        const int rows = window.nRows;
        AllocateImage(columns, rows);
        CMapRasterBand* band = ReadableBand(1);
        const double z = NoDataOrDefault(band);
        MapColorRamp ramp;
        ramp.Build(m_dMinimum, m_dMaximum);
        const std::vector<std::pair<double, double>> bounds = ramp.GetBounds();
        const std::vector<T> values = ReadBand<T>(band, window);
        // Neighbours are taken inside the buffer: a grid of one row or one column is its own
        // neighbour there.
        const auto value = [&](int a, int b) {
            return double(
                values[size_t(std::clamp(a, 0, rows - 1)) * size_t(columns) + size_t(std::clamp(b, 0, columns - 1))]);
        };
        for (int r = 0; r < rows; ++r) {
            // g is the row in the buffer, which starts at the top, and r the row in the image,
            // which starts at the bottom. g - 1 is therefore the row above on the map.
            const int g = rows - 1 - r;
            for (int i = 0; i < columns; ++i) {
                const double v = value(g, i);
                // No-data points and values without a colour interval both get the transparent
                // colour, and no shading is computed for them.
                const int k = v == z ? -1 : FindColorInterval(bounds, v);
                if (k < 0) {
                    SetPixel(r, i, m_transparentColour);
                    continue;
                }
                const MapColorInterval& interval = *ramp.GetInterval(k);
                const double lo = interval.lowerBound;
                const double span = interval.upperBound - lo <= 0 ? 1.0 : interval.upperBound - lo;
                // Three heights define the local slope. Inside the grid they are the point itself,
                // its upper-right neighbour and the one above. The last column and the top row
                // lack some of these and use left or lower neighbours instead; the top-right
                // corner keeps its own height three times and counts as flat.
                double z0 = v, z1 = v, z2 = v;
                const bool lastColumn = i >= columns - 1;
                const bool topRow = r >= rows - 1;
                if (!lastColumn && !topRow) {
                    z1 = value(g - 1, i + 1);
                    z2 = value(g - 1, i);
                } else if (lastColumn && !topRow) {
                    z0 = value(g, i - 1);
                    z1 = value(g - 1, i);
                    z2 = value(g, i - 1);
                } else if (!lastColumn && topRow) {
                    z0 = value(g + 1, i);
                    z1 = value(g, i + 1);
                }
                // A no-data neighbour would look like a huge cliff and distort the shade, so such
                // border points become transparent too.
                if (z0 == z || z1 == z || z2 == z) {
                    SetPixel(r, i, m_transparentColour);
                    continue;
                }
                // The two vectors span the surface, with height in the second component. The
                // horizontal step is a fixed 30, not the pixel width, so the steepness depends on
                // the height differences alone.
                MapVector across(-30, z0 - z1, 0);
                across.Normalize();
                MapVector up(0, z0 - z2, 30);
                up.Normalize();
                const MapVector normal = MapVector::Cross(up, across);
                double s = MapVector::Dot(ramp.GetLight(), normal) * ramp.GetDiffuse() * 0.8 + ramp.GetAmbient() * 0.7;
                s = std::clamp(s, 0.0, 1.0);
                const double e = std::max(v, 1.0);
                // The blend between the interval's two colours is logarithmic, so it changes
                // fastest near the lower bound. For a lower bound of 100, a span of 100 and a
                // value of 110, t = log 10 / log 100 = 0.5. The conditions avoid dividing by log 1
                // = 0 and logarithms of numbers up to 1. With channel values 100 and 200 and a
                // shade s of 0.8, the result is 0.8 × 150 = 120.
                const double t = span > 1 && e - lo > 1 ? std::log(e - lo) / std::log(span) : 0.0;
                const auto mix = [&](unsigned char lower, unsigned char upper) {
                    return LowByte(std::trunc(s * ((1 - t) * lower + t * upper)));
                };
                SetPixel(r, i,
                         {mix(interval.lower.red, interval.upper.red), mix(interval.lower.green, interval.upper.green),
                          mix(interval.lower.blue, interval.upper.blue)});
            }
        }
        band->FlushCache();
        window.StoreIn(m_lastRead);
    });
}

std::uint32_t CMapRaster::GetPixel(int row, int column) const
{
    if (m_bGeoreferenced && !m_bPrepared)
        throw CMapException(QStringLiteral("Soubor ") + Quoted() + QStringLiteral(" nebyl nahrán !"));
    // Flips the row, as the image is stored bottom first: in a 3 × 4 image (rows × columns), row
    // 0, column 1 is index 2 × 4 + 1 = 9. The 64-bit product cannot overflow for large images.
    // Before any georeference the empty image gives 0 instead of an exception.
    const qint64 index = qint64(m_nRows - row - 1) * m_nColumns + column;
    if (index < 0 || index >= qint64(m_image.size() / 3))
        return 0;
    const std::uint8_t* pixel = &m_image[size_t(index) * 3];
    return std::uint32_t(pixel[0]) | std::uint32_t(pixel[1]) << 8 | std::uint32_t(pixel[2]) << 16;
}
