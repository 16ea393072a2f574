// The raster formats' reader, a plugin that the map engine loads on the first raster a map
// shows: GDAL behind the engine's raster interfaces.
#include "mapengine/raster/MapRasterFile.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace {

// Wraps one band without owning it: the band belongs to the GDAL dataset, so the object is usable
// only while its CMapGdalFile exists.
class CMapGdalBand final : public CMapRasterBand
{
public:
    explicit CMapGdalBand(GDALRasterBand* band) : m_pBand(band) {}

    EMapBandType Type() const override
    {
        const GDALDataType type = m_pBand->GetRasterDataType();
        if (type == GDT_Byte)
            return EMapBandType::Byte;
        // Both float widths count as Float, although Read offers only 32-bit floats, so 64-bit
        // values lose precision there. Every type not named here, such as 16-bit integers, is
        // reported as Integer.
        return type == GDT_Float32 || type == GDT_Float64 ? EMapBandType::Float : EMapBandType::Integer;
    }
    bool HasColourTable() const override { return m_pBand->GetColorTable() != nullptr; }
    std::optional<SMapColourEntry> ColourEntry(int index) const override
    {
        const GDALColorTable* table = m_pBand->GetColorTable();
        const GDALColorEntry* entry = table ? table->GetColorEntry(index) : nullptr;
        // Covers both a band without a colour table and an index outside the table.
        if (!entry)
            return std::nullopt;
        return SMapColourEntry{entry->c1, entry->c2, entry->c3, entry->c4};
    }
    // The success flag is not requested here or in Maximum. For a band without a known minimum
    // GDAL generally returns the lowest value of the data type, such as 0 for bytes, and not one
    // measured from the pixels.
    double Minimum() const override { return m_pBand->GetMinimum(); }
    double Maximum() const override { return m_pBand->GetMaximum(); }
    std::optional<double> NoData() const override
    {
        int hasNoData = 0;
        const double value = m_pBand->GetNoDataValue(&hasNoData);
        // The flag decides and not the value, since 0 is a legitimate no-data value.
        return hasNoData ? std::optional<double>(value) : std::nullopt;
    }
    bool IsGreyOrAlpha() const override
    {
        const GDALColorInterp interpretation = m_pBand->GetColorInterpretation();
        return interpretation == GCI_GrayIndex || interpretation == GCI_AlphaBand;
    }
    bool Read(const SMapBandWindow& window, std::uint8_t* values) override { return ReadAs(window, values); }
    bool Read(const SMapBandWindow& window, std::int32_t* values) override { return ReadAs(window, values); }
    bool Read(const SMapBandWindow& window, float* values) override { return ReadAs(window, values); }
    void FlushCache() override { m_pBand->FlushCache(); }

private:
    template <typename T> bool ReadAs(const SMapBandWindow& window, T* values)
    {
        // Picks the GDAL type that matches the buffer, and GDAL converts the band's values to it.
        // A T other than float or uint8_t is taken as a 32-bit integer, so a Read overload for
        // another type needs its own branch.
        const GDALDataType type = std::is_same_v<T, float>          ? GDT_Float32
                                  : std::is_same_v<T, std::uint8_t> ? GDT_Byte
                                                                    : GDT_Int32;
        // Only a hint, so its result is ignored; it announces the same window, output size and
        // type as the read below.
        m_pBand->AdviseRead(window.offsetX, window.offsetY, window.sourceColumns, window.sourceRows, window.columns,
                            window.rows, type, nullptr);
        // The zero spacings mean tightly packed rows, so values must hold columns × rows elements.
        // A source window of 1000 × 500 read into 200 × 100 is resampled by GDAL and fills 20,000
        // elements.
        return m_pBand->RasterIO(GF_Read, window.offsetX, window.offsetY, window.sourceColumns, window.sourceRows,
                                 values, window.columns, window.rows, type, 0, 0, nullptr) == CE_None;
    }

    GDALRasterBand* m_pBand;
};

class CMapGdalFile final : public CMapRasterFile
{
public:
    // Takes over the dataset, which must not be null or closed elsewhere.
    explicit CMapGdalFile(GDALDataset* dataset) : m_pDataset(dataset)
    {
        // GDAL numbers bands from 1 while the vector starts at 0, so band 3 lies at index 2.
        // Band() does the same shift.
        for (int i = 1; i <= dataset->GetRasterCount(); ++i)
            m_bands.push_back(std::make_unique<CMapGdalBand>(dataset->GetRasterBand(i)));
    }
    // The band wrappers are destroyed after this body, when their GDAL bands are already gone;
    // that works because their destructor does not touch them. Copying is deleted because a second
    // copy would close the dataset again.
    ~CMapGdalFile() override { GDALClose(GDALDataset::ToHandle(m_pDataset)); }
    CMapGdalFile(const CMapGdalFile&) = delete;
    CMapGdalFile& operator=(const CMapGdalFile&) = delete;

    int Columns() const override { return m_pDataset->GetRasterXSize(); }
    int Rows() const override { return m_pDataset->GetRasterYSize(); }
    bool GeoTransform(double terms[6]) const override { return m_pDataset->GetGeoTransform(terms) == CE_None; }
    int BandCount() const override { return int(m_bands.size()); }
    CMapRasterBand* Band(int index) override
    {
        return index >= 1 && index <= int(m_bands.size()) ? m_bands[size_t(index - 1)].get() : nullptr;
    }

private:
    GDALDataset* m_pDataset;
    std::vector<std::unique_ptr<CMapGdalBand>> m_bands;
};

// The drivers are registered once for the program; GDAL's own printing is silenced, its texts
// are taken from the last error.
void RegisterGdal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Set before the drivers are registered, so that messages from the registration are
        // silenced too.
        CPLSetErrorHandler(CPLQuietErrorHandler);
        GDALAllRegister();
    });
}

} // namespace

extern "C" __attribute__((visibility("default"))) CMapRasterFile* ZyrOpenRasterFile(const char* path)
{
    RegisterGdal();
    GDALDataset* dataset = GDALDataset::FromHandle(GDALOpen(path, GA_ReadOnly));
    // The caller owns the result, and deleting it closes the dataset. After a null the reason can
    // be read with ZyrRasterError.
    return dataset ? new CMapGdalFile(dataset) : nullptr;
}

extern "C" __attribute__((visibility("default"))) const char* ZyrRasterError()
{
    // GDAL keeps the last error per thread, so ask on the thread that failed and copy the text
    // before further GDAL calls.
    return CPLGetLastErrorMsg();
}
