#pragma once

#include "mapengine/coordinates/MapRect.h"
#include "mapengine/view/mapwindow/ZyrMapDoc.h"
#include "maps/QelZyrMapQuery.h"

#include <vector>

class CQelZyrMapView;

// The document of the application's map window: the profile, the data objects and the scale and
// centre it was asked to show, and the stored switch of automatic position redrawing.
class CQelZyrMapDoc : public CZyrMapDoc
{
public:
    // The profile store's section and entry of the automatic redrawing (1: on).
    static inline const QString kSection = QStringLiteral("Mapa");
    static inline const QString kAutoRedrawEntry = QStringLiteral("Prekreslovat");

    // Reads the request's map fields when it is the product's, and the stored switch.
    CQelZyrMapDoc(const CZyrParamCreate& request, int nTemplateId);
    ~CQelZyrMapDoc() override;
    CQelZyrMapDoc(const CQelZyrMapDoc&) = delete;
    CQelZyrMapDoc& operator=(const CQelZyrMapDoc&) = delete;

    // The map document opened first of those still open; null when no map is open.
    static CQelZyrMapDoc* FindOpen();

    // A query equal to one in the list (key text and condition) replaces it at the end.
    void AddQuery(const CQelZyrMapQuery& query);
    void AddQueries(const std::vector<CQelZyrMapQuery>& queries);
    // Reloads the global context and rebuilds the map.
    void Reload();

    long GetProfile() const { return m_nProfile; }
    std::vector<CQelZyrMapQuery>& GetQueries() { return m_queries; }
    bool GetAutoRedraw() const { return m_bAutoRedraw; }
    long GetScale() const { return m_nScale; }
    MapPoint GetCentre() const { return m_centre; }

    CQelZyrMapView* m_pView = nullptr;

private:
    long m_nProfile = 0;
    std::vector<CQelZyrMapQuery> m_queries;
    bool m_bAutoRedraw = false;
    long m_nScale = -1;
    MapPoint m_centre{-1.0, -1.0};
};
