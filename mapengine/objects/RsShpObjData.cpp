/*
 * Reads and saves single vertices and derives their WGS-84 position and the names of their kinds.
 * InitializeWithObject widens the recordset to the shape row and the map object for filters and
 * for saving. The derived values are filled along two paths, from the row's texts in OnRowChanged
 * and from the typed members in CalculateFields, and both convert through PositionOf.
 */
#include "mapengine/objects/RsShpObjData.h"

#include "mapengine/coordinates/SjtskConverter.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"

CRsShpObjData::CRsShpObjData(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpObjData"));
    AddKeyColumn(QStringLiteral("nShpObjData"), &m_nShpObjData);
    AddGuidColumn(QStringLiteral("gShpObjData"), &m_gShpObjData);
    AddColumn(QStringLiteral("KodSourData"), &m_nKodSourData);
    AddColumn(QStringLiteral("nShpObj"), &m_nShpObj);
    AddColumn(QStringLiteral("Obj"), &m_nObj);
    AddColumn(QStringLiteral("Poradi"), &m_nPoradi);
    AddColumn(QStringLiteral("X"), &m_dX);
    AddColumn(QStringLiteral("Y"), &m_dY);
    AddVariable(QStringLiteral("varKodShpObj"), &m_varKodShpObj);
    AddVariable(QStringLiteral("varKodMapObj"), &m_varKodMapObj);
    AddVariable(QStringLiteral("varGps"), &m_varGps);
    m_pShpObj = AddLookup(&m_nShpObj, QStringLiteral("nShpObj"), std::make_unique<CRsShpObj>(pDatabase));
}

void CRsShpObjData::InitializeWithObject()
{
    Initialize();
    // The order goes from the outside in: initialising a recordset drops the used marks of its
    // lookups, so each level is marked only after the level above it has been initialised.
    m_pShpObj->SetUsed();
    m_pShpObj->Initialize();
    m_pShpObj->m_pShp->SetUsed();
    // The group stays out of the join.
    m_pShpObj->m_pShp->Initialize();
}

CGeoPoint CRsShpObjData::PositionOf(long source, double x, double y)
{
    if (source == kSourceWgs84)
        return {x, y, 0.0};
    if (source != kSourceSjtsk)
        return {};
    // Map coordinates are the grid's (-Y, -X).
    CSjtskConverter converter;
    // A stored pair x = -743000, y = -1043000 is passed as 1043000, 743000, the grid's X and Y.
    // Swapping the arguments or keeping the signs would place the point elsewhere.
    const CGeoPoint point = converter.SjtskToWgs84(-y, -x);
    return converter.m_nValid ? point : CGeoPoint{};
}

void CRsShpObjData::ClearTexts()
{
    m_varKodShpObj.clear();
    m_varKodMapObj.clear();
    m_varGps.clear();
}

void CRsShpObjData::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearTexts();
}

void CRsShpObjData::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the end-of-rows test, so that leaving the last row also empties the texts.
    ClearTexts();
    if (IsEOF() || IsBOF())
        return;
    const QString shapeKind = GetFieldTextByName(QStringLiteral("KodShpObj"), true, true);
    const QString objectKind = GetFieldTextByName(QStringLiteral("KodMapObj"), true, true);
    if (!shapeKind.isEmpty())
        m_varKodShpObj = ShpObjKindName(TextToLong(shapeKind));
    if (!objectKind.isEmpty())
        m_varKodMapObj = MapObjKindName(TextToLong(objectKind));
    const QString source = GetFieldTextByName(QStringLiteral("KodSourData"), true, true);
    const QString x = GetFieldTextByName(QStringLiteral("X"), true, true);
    const QString y = GetFieldTextByName(QStringLiteral("Y"), true, true);
    if (!source.isEmpty() && !x.isEmpty() && !y.isEmpty())
        m_varGps = PositionOf(TextToLong(source), x.toDouble(), y.toDouble()).Format();
}

void CRsShpObjData::ClearComputedFields()
{
    CRsBase::ClearComputedFields();
    m_point = CGeoPoint{};
    m_latitude = CGpsDms{};
    m_longitude = CGpsDms{};
}

void CRsShpObjData::CalculateFields()
{
    CRsBase::CalculateFields();
    ClearTexts();
    // The point and both angles are reset first, because each early return below leaves them as
    // they are and they would otherwise belong to the previous row.
    ClearComputedFields();
    if (IsEOF() || IsBOF())
        return;
    // A row read row by row has the joined kinds in its used lookups (bulk reading has their texts).
    if (m_pShpObj && m_pShpObj->IsUsed()) {
        m_varKodShpObj = ShpObjKindName(m_pShpObj->m_nKodShpObj);
        if (m_pShpObj->m_pShp && m_pShpObj->m_pShp->IsUsed())
            m_varKodMapObj = MapObjKindName(m_pShpObj->m_pShp->m_nKodMapObj);
    }
    if (m_nKodSourData == kPseudoNullLong || m_dX == kPseudoNullDouble || m_dY == kPseudoNullDouble)
        return;
    const CGeoPoint point = PositionOf(m_nKodSourData, m_dX, m_dY);
    // An unknown source or a failed conversion gives an empty point, recognised here by its
    // latitude; the position then stays empty while the kind names remain.
    if (point.Latitude == kPseudoNullDouble)
        return;
    m_point = point;
    m_varGps = m_point.Format();
    m_latitude = m_point.GetLatitudeDms();
    m_longitude = m_point.GetLongitudeDms();
}

void CRsShpObjData::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Zero in the source column means S-JTSK. CShpVertexWriter sets the part and the order itself
    // but not the source, so it relies on this default.
    for (long* member : {&m_nObj, &m_nPoradi, &m_nKodSourData}) {
        *member = 0;
        SetFieldNull(member, false);
    }
}

bool CRsShpObjData::BeforeSave()
{
    // Only the pseudo-null value refuses the save; 0.0 counts as a coordinate.
    return CRsBase::BeforeSave() && m_dX != kPseudoNullDouble && m_dY != kPseudoNullDouble;
}
