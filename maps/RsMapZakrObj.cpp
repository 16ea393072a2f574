/*
 * Keeps the objects of a drawing layer, each joined to its layer and to the map object that
 * carries its geometry. Two rules hold within a layer: the heading is unique, declared in the
 * constructor, and so is the map object, added in DefineUniqueKey. BeforeSave supplies a missing
 * order.
 */
#include "maps/RsMapZakrObj.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "mapengine/objects/RsShp.h"
#include "maps/RsMapZakrVrstvy.h"

CRsMapZakrObj::CRsMapZakrObj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapZakrObj"));
    AddKeyColumn(QStringLiteral("nMapZakrObj"), &m_nMapZakrObj);
    AddGuidColumn(QStringLiteral("gMapZakrObj"), &m_gMapZakrObj);
    AddColumn(QStringLiteral("nMapZakrVrstvy"), &m_nMapZakrVrstvy);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("PorObj"), &m_nPorObj);
    AddColumn(QStringLiteral("NazZakrObj"), &m_strNazZakrObj);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazZakrObj"), {QStringLiteral("nMapZakrVrstvy")});
    AddColumn(QStringLiteral("JeNarusen"), &m_strJeNarusen);
    AddColumn(QStringLiteral("ProcNaruseni"), &m_nProcNaruseni);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    m_pMapZakrVrstvy =
        AddLookup(&m_nMapZakrVrstvy, QStringLiteral("nMapZakrVrstvy"), std::make_unique<CRsMapZakrVrstvy>(pDatabase));
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
    // The object points to a stored map object; typing a name never creates one.
    m_pShp->SetLookupPolicy(EZyrLookupPolicy::Find);
}

CRsMapZakrObj::~CRsMapZakrObj() = default;

void CRsMapZakrObj::ClearLookupText()
{
    // Empties exactly the two values that must be unique within a layer, the map object and the
    // heading; the layer key stays.
    m_nShp = kPseudoNullLong;
    m_strNazZakrObj.clear();
}

std::unique_ptr<CZyrRecordsetTransfer> CRsMapZakrObj::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsMapZakrObj>;
    // Naming m_nShp as a shape key is what tells the transfer which map object's shape rows to
    // bring along.
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{&CRsMapZakrObj::m_nShp});
}

bool CRsMapZakrObj::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Counts within the node and the layer: objects 1, 2 and 3 are followed by 4. A given order is
    // kept, and an object without a layer stays unnumbered.
    if (m_nPorObj == kPseudoNullLong && m_nMapZakrVrstvy != kPseudoNullLong) {
        const QLatin1StringView equals(" = ");
        m_nPorObj = NextNumberWithin(SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), equals, m_nUzlu),
                                            SqlKeyTerm(QStringLiteral("nMapZakrVrstvy"), equals, m_nMapZakrVrstvy)),
                                     QStringLiteral("PorObj"), 1);
    }
    return true;
}

void CRsMapZakrObj::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    // The same map object cannot be placed in one layer twice, even under another heading, but it
    // may appear in several layers.
    CZyrUniqFilter shape(this);
    shape.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    shape.AddKey(&m_nMapZakrVrstvy, QStringLiteral("nMapZakrVrstvy"), true);
    shape.AddKey(&m_nShp, QStringLiteral("nShp"));
    AddUniqueFilter(shape);
}
