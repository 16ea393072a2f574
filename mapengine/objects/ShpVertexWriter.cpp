/*
 * Appends vertices to the geometry of one map object through a single coordinate recordset. Open
 * comes first, then ContinueObject or SetNewObject picks the target, NextPart starts a part and
 * Write adds its vertices. While no shape row is known, Write saves through the lookups; after
 * that the recordset is reopened on the vertex table alone.
 */
#include "mapengine/objects/ShpVertexWriter.h"

#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"

namespace {

// Points, segments and areas (0, 1, 2) become shapes 3, 4 and 6; another kind gives -1.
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

CShpVertexWriter::CShpVertexWriter(CZyrDatabase* pDatabase) : m_pDatabase(pDatabase) {}

CShpVertexWriter::~CShpVertexWriter() = default;

bool CShpVertexWriter::Open()
{
    if (!m_pCoordinates) {
        m_pCoordinates = std::make_unique<CRsShpObjData>(m_pDatabase);
        m_pCoordinates->InitializeWithObject();
        // The recordset only takes new rows, so it is opened without reading stored vertices.
        m_pCoordinates->SetEmptyFilter();
    }
    return m_pCoordinates->IsOpen() ? m_pCoordinates->Requery() : m_pCoordinates->Open();
}

void CShpVertexWriter::Close()
{
    if (m_pCoordinates && m_pCoordinates->IsOpen())
        m_pCoordinates->Close();
}

void CShpVertexWriter::ReopenCoordinates()
{
    m_pCoordinates->Close();
    // Initialising drops the used marks, so that later vertices touch neither ShpObj nor Shp.
    m_pCoordinates->Initialize();
    m_pCoordinates->OpenOrThrow();
}

// Needs an earlier Open, since the coordinate recordset is reopened at the end. An object without
// a shape row returns early with m_nShpObj at -1, and the next Write then creates the row.
void CShpVertexWriter::ContinueObject(long nShp)
{
    m_nShp = nShp;
    m_nShpObj = -1;
    m_nShpObjData = -1;
    m_nPart = -1;
    CRsShpObj shapes(m_pDatabase);
    shapes.InitializeWithoutLookups();
    shapes.SetFilter(QStringLiteral("nShp = ") + QString::number(nShp));
    shapes.OpenOrThrow();
    if (shapes.IsEOF())
        return;
    m_nShpObj = shapes.m_nShpObj;
    CRsShpObjData vertices(m_pDatabase);
    vertices.InitializeWithoutLookups();
    vertices.SetFilter(QStringLiteral("nShpObj = ") + QString::number(m_nShpObj));
    // The first row now carries the highest part: with parts 0 to 2 stored, NextPart gives 3.
    // Without vertices it gives 0.
    vertices.SetSort(QStringLiteral("Obj DESC"));
    vertices.OpenOrThrow();
    if (!vertices.IsEOF())
        m_nPart = vertices.m_nObj;
    ReopenCoordinates();
}

void CShpVertexWriter::SetNewObject(const QString& name, long kind)
{
    m_strName = name;
    m_nKind = kind;
}

bool CShpVertexWriter::Write(double x, double y, long order)
{
    const bool creating = m_nShpObj < 0;
    CRsShpObjData& vertex = *m_pCoordinates;
    vertex.AddNew();
    if (creating) {
        CRsShp& object = *vertex.m_pShpObj->m_pShp;
        object.m_strNazShp = m_strName;
        object.m_nKodMapObj = m_nKind;
        vertex.m_pShpObj->m_nKodShpObj = ShapeKindOf(m_nKind);
    } else {
        vertex.m_nShpObj = m_nShpObj;
    }
    vertex.m_dX = x;
    vertex.m_dY = y;
    vertex.m_nObj = m_nPart;
    vertex.m_nPoradi = order;
    // After a failed save the shape row key is unchanged, so a first vertex can be tried again as
    // a creating one.
    if (!vertex.Update())
        return false;
    m_nShpObjData = vertex.m_nShpObjData;
    if (creating) {
        // The new keys must be taken over before the recordset is reopened, as they are read from
        // its current row and lookup.
        m_nShpObj = vertex.m_nShpObj;
        m_nShp = vertex.m_pShpObj->m_nShp;
        ReopenCoordinates();
    }
    return true;
}
