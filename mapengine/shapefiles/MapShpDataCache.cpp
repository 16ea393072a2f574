/*
 * Keeps one CMapShpData per path in a single cache that is made on demand and can be freed
 * explicitly, after which the next GetShpDataCache starts an empty one.
 */
#include "mapengine/shapefiles/MapShpDataCache.h"

#include "mapengine/shapefiles/MapShpData.h"

namespace {

std::unique_ptr<CMapShpDataCache>& TheCache()
{
    static std::unique_ptr<CMapShpDataCache> cache;
    return cache;
}

} // namespace

CMapShpDataCache::CMapShpDataCache() = default;

CMapShpDataCache::~CMapShpDataCache() = default;

CMapShpData* CMapShpDataCache::GetData(const QString& fileName)
{
    std::unique_ptr<CMapShpData>& data = m_data[fileName];
    // The lookup has just inserted a null pointer for an unknown name. The container's address
    // then stays the same until FreeAll.
    if (!data) {
        data = std::make_unique<CMapShpData>();
        data->m_strFileName = fileName;
    }
    return data.get();
}

void CMapShpDataCache::FreeAll()
{
    m_data.clear();
}

CMapShpDataCache& GetShpDataCache()
{
    std::unique_ptr<CMapShpDataCache>& cache = TheCache();
    if (!cache)
        cache = std::make_unique<CMapShpDataCache>();
    return *cache;
}

void FreeShpDataCache()
{
    if (std::unique_ptr<CMapShpDataCache>& cache = TheCache()) {
        cache->FreeAll();
        cache.reset();
    }
}
