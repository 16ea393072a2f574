/*
 * Maps a train row to its fields, with one lookup to its map object. The same class states what a
 * train takes along when it is deleted or transferred, and which values may not repeat within a
 * node. The route points, sections, specifications and vehicles point back to a train through
 * their nVlaku column.
 */
#include "registers/railway/vlaky/RsVlaky.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/vlaky/RsVlakyBody.h"
#include "registers/railway/vlaky/RsVlakySpec.h"
#include "registers/railway/vlaky/RsVlakySpecVozidla.h"
#include "registers/railway/vlaky/RsVlakyUseky.h"

CRsVlaky::CRsVlaky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Vlaky"));
    AddKeyColumn(QStringLiteral("nVlaku"), &m_nVlaku);
    AddGuidColumn(QStringLiteral("gVlaku"), &m_gVlaku);
    AddColumn(QStringLiteral("IdeVlaku"), &m_strIdeVlaku);
    AddColumn(QStringLiteral("IdePridVlaku"), &m_strIdePridVlaku);
    AddColumn(QStringLiteral("NazVlaku"), &m_strNazVlaku);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    AddColumn(QStringLiteral("DatOdjVychBod"), &m_datDatOdjVychBod);
    AddColumn(QStringLiteral("nShp"), &m_nShp);
    AddColumn(QStringLiteral("JePozadovan"), &m_strJePozadovan);
    m_pShp = AddLookup(&m_nShp, QStringLiteral("nShp"), std::make_unique<CRsShp>(pDatabase));
}

CRsVlaky::~CRsVlaky() = default;

void CRsVlaky::ClearLookupText()
{
    m_strIdeVlaku.clear();
    m_strIdePridVlaku.clear();
    m_strNazVlaku.clear();
}

// Registers the child tables that hold nVlaku. In Om key mode only the base preparation runs and
// no child is registered. Cars are not listed, because they hang on nVlakySpec and are registered
// by CRsVlakySpec::InitForDelete. A new child table of trains needs its own entry here.
void CRsVlaky::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    const QString key = QStringLiteral("nVlaku");
    AddDeleteDependant<CRsVlakyBody>(key, QStringLiteral("VlakyBody_nVlaku_Mf"));
    AddDeleteDependant<CRsVlakyUseky>(key, QStringLiteral("VlakyUseky_nVlaku_Mf"));
    AddDeleteDependant<CRsVlakySpec>(key, QStringLiteral("VlakySpec_nVlaku_Mf"));
    AddDeleteDependant<CRsVlakySpecVozidla>(key, QStringLiteral("VlakySpecVozidla_nVlaku_Mf"));
}

std::unique_ptr<CZyrRecordsetTransfer> CRsVlaky::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsVlaky>;
    // The map object is reached through m_nShp, so that key is named here; a second map key on a
    // train would have to join the list.
    return std::make_unique<Transfer>(*this, CRsBaseTransfer::SRules{}, Transfer::ShapeKeys{&CRsVlaky::m_nShp});
}

void CRsVlaky::DefineUniqueKey()
{
    // Each call builds a separate filter of node plus one column. Put into one filter, the three
    // columns would clash only when all of them matched.
    const auto add = [this](QString* member, const QString& column) {
        CZyrUniqFilter unique(this);
        QelAddUniqueKey(unique, &m_nUzlu, QStringLiteral("nUzlu"));
        unique.AddText(member, column);
        AddUniqueFilter(unique);
    };
    if (IsCollectingUnique()) {
        add(&m_strNazVlaku, QStringLiteral("NazVlaku"));
        return;
    }
    // With a train "A1" named "X" in node 5, a new train "B2" named "X" in node 5 clashes on the
    // name filter, though its identifier is free.
    add(&m_strIdeVlaku, QStringLiteral("IdeVlaku"));
    add(&m_strIdePridVlaku, QStringLiteral("IdePridVlaku"));
    add(&m_strNazVlaku, QStringLiteral("NazVlaku"));
}
