/*
 * Stores the given points as one new part of a map object's shape. Exec clears the old coordinates
 * if asked, looks for the shape row and its highest part number, and adds one vertex row per
 * point. Without a shape row, the first vertex is saved together with its linked shape and object
 * data, and the resulting keys serve the vertices after it. OpenRecordsets must run before Exec,
 * which writes through the recordset built there.
 */
#include "maps/engine/TrUpdShp.h"

#include "framework/data/ZyrDbError.h"
#include "maps/engine/MapDataTypes.h"
#include "maps/engine/RsShp.h"
#include "maps/engine/RsShpObj.h"
#include "maps/engine/RsShpObjData.h"
#include "maps/engine/TrDelShpObj.h"

namespace {

long ShapeKindOf(long mapObjKind)
{
    switch (mapObjKind) {
    case kMapObjPoint:
        return kShpObjPoint;
    case kMapObjSegment:
        return kShpObjLine;
    case kMapObjArea:
        return kShpObjPolygon;
    default:
        return -1;
    }
}

} // namespace

CTrUpdShp::CTrUpdShp(long nShp, QObject* pOwnerView) : CZyrTransaction(pOwnerView), m_nShp(nShp)
{
    SetQuiet();
}

CTrUpdShp::~CTrUpdShp() = default;

void CTrUpdShp::CloseRecordsets()
{
    if (m_pCoordinates && m_pCoordinates->IsOpen())
        m_pCoordinates->Close();
}

bool CTrUpdShp::OpenRecordsets(CZyrDatabase* pDatabase)
{
    // Built on the first call only; later calls requery or open the same recordset.
    if (!m_pCoordinates) {
        m_pCoordinates = std::make_unique<CRsShpObjData>(pDatabase);
        m_pCoordinates->InitializeWithObject();
        m_pCoordinates->SetEmptyFilter();
    }
    return m_pCoordinates->IsOpen() ? m_pCoordinates->Requery() : m_pCoordinates->Open();
}

void CTrUpdShp::ReopenCoordinates()
{
    m_pCoordinates->Close();
    // Initialising drops the used marks, so that later vertices touch neither ShpObj nor Shp.
    m_pCoordinates->Initialize();
    if (!m_pCoordinates->Open())
        ZyrThrowShownError();
}

void CTrUpdShp::FindShapeRow(CZyrDatabase* pDatabase, long& part)
{
    // With no shape row, both m_nShpObj and part keep the values the caller set, which Exec reads
    // as "none".
    CRsShpObj shapes(pDatabase);
    shapes.InitializeWithoutLookups();
    shapes.SetFilter(QStringLiteral("nShp = ") + QString::number(m_nShp));
    if (!shapes.Open())
        ZyrThrowShownError();
    if (shapes.IsEOF())
        return;
    m_nShpObj = shapes.m_nShpObj;
    CRsShpObjData vertices(pDatabase);
    vertices.InitializeWithoutLookups();
    vertices.SetFilter(QStringLiteral("nShpObj = ") + QString::number(m_nShpObj));
    // Descending order puts the highest part first, so one row is enough: for parts 0, 1 and 2 it
    // yields 2, and Exec writes part 3.
    vertices.SetSort(QStringLiteral("Obj DESC"));
    if (!vertices.Open())
        ZyrThrowShownError();
    if (!vertices.IsEOF())
        part = vertices.m_nObj;
}

void CTrUpdShp::TakeStoredObject(CZyrDatabase* pDatabase)
{
    // Only a missing name or a negative kind is filled from the stored row; values already set
    // win.
    if (m_nShp < 0 || (!m_strNazShp.isEmpty() && m_nKodMapObj >= 0))
        return;
    CRsShp object(pDatabase);
    object.InitializeWithoutLookups();
    object.SetKeyFilter(m_nShp);
    if (!object.Open() || object.IsEOF())
        return;
    if (m_strNazShp.isEmpty())
        m_strNazShp = object.m_strNazShp;
    if (m_nKodMapObj < 0)
        m_nKodMapObj = object.m_nKodMapObj;
}

bool CTrUpdShp::Exec()
{
    CZyrDatabase* database = GetDatabase();
    if (m_nShp >= 0 && m_bReplace) {
        CTrDelShpObj clear(m_nShp, this);
        if (!clear.Execute()) {
            const QString text = QStringLiteral("Souřadnice se nepodařilo odstranit ! ") + clear.GetErrorText();
            SetErrorText(text);
            ShowMessage(text, EZyrMessage::Plain);
            return false;
        }
    }

    m_nShpObj = -1;
    long part = -1;
    FindShapeRow(database, part);
    if (m_nShpObj >= 0)
        ReopenCoordinates();
    else
        TakeStoredObject(database);
    const long shapeKind = ShapeKindOf(m_nKodMapObj);

    // From -1, when no vertex was found, this gives part 0.
    ++part;
    long order = 0;
    for (const QPointF& point : m_points) {
        // True for the first point at most, as saving it sets m_nShpObj.
        const bool creating = m_nShpObj < 0;
        CRsShpObjData& vertex = *m_pCoordinates;
        vertex.AddNew();
        if (creating) {
            CRsShp& object = *vertex.m_pShpObj->m_pShp;
            object.m_strNazShp = m_strNazShp;
            object.m_nKodMapObj = m_nKodMapObj;
            vertex.m_pShpObj->m_nKodShpObj = shapeKind;
        } else {
            // The shape exists, so its key alone links the vertex.
            vertex.m_nShpObj = m_nShpObj;
        }
        vertex.m_dX = point.x();
        vertex.m_dY = point.y();
        vertex.m_nObj = part;
        vertex.m_nPoradi = order++;
        if (!vertex.Update())
            return false;
        m_nShpObjData = vertex.m_nShpObjData;
        if (creating) {
            // Both keys are taken before ReopenCoordinates closes the recordset that holds them.
            m_nShpObj = vertex.m_nShpObj;
            m_nShp = vertex.m_pShpObj->m_nShp;
            ReopenCoordinates();
        }
    }

    return CRsShp::MarkCoordinates(database, m_nShp, true);
}
