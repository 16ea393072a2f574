#pragma once

#include <QString>
#include <map>
#include <memory>

class CMapShpData;

// The shape data of every shapefile opened in this run, keyed by the path exactly as given, so
// that a file shown again in any map view is not read again.
class CMapShpDataCache
{
public:
    CMapShpDataCache();
    ~CMapShpDataCache();
    CMapShpDataCache(const CMapShpDataCache&) = delete;
    CMapShpDataCache& operator=(const CMapShpDataCache&) = delete;

    // The registered container, or a new empty one registered under the name.
    CMapShpData* GetData(const QString& fileName);
    void FreeAll();

private:
    std::map<QString, std::unique_ptr<CMapShpData>> m_data;
};

// The program's one cache, made on the first call.
CMapShpDataCache& GetShpDataCache();
// Frees the cache and its data; the shell calls it at exit.
void FreeShpDataCache();
