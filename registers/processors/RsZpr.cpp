/*
 * Maps the processor table to members with five lookups, and decides what goes along when a
 * processor is copied, deleted or saved. Two lookups lead to organisations and two to addresses,
 * so aliases keep them apart in the SQL. Deleting works in two steps: the processor's own
 * addresses and contacts, then the dependants the user has agreed to. A successful save puts the
 * identifier series into the global context, and CRsZprRight narrows the rows to the user's own
 * processor.
 */
#include "registers/processors/RsZpr.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/IdentifierSeries.h"
#include "registers/processors/RightRecordFilter.h"

CRsZpr::CRsZpr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Zpr"));
    AddKeyColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddGuidColumn(QStringLiteral("gZpr"), &m_gZpr);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nUsuOrg"), &m_nUsuOrg);
    AddColumn(QStringLiteral("nOsobyOdp"), &m_nOsobyOdp);
    AddColumn(QStringLiteral("nAdresyZpr"), &m_nAdresyZpr);
    AddColumn(QStringLiteral("nAdresyPrac"), &m_nAdresyPrac);
    AddColumn(QStringLiteral("NazZpr"), &m_strNazZpr);
    // The rule pairs the name with the node, so the same name may occur once in each node.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazZpr"));
    AddColumn(QStringLiteral("NazPrac"), &m_strNazPrac);
    AddColumn(QStringLiteral("IdeRadyLevy"), &m_strIdeRadyLevy);
    AddColumn(QStringLiteral("IdeRadyMaxZnaku"), &m_nIdeRadyMaxZnaku);
    AddColumn(QStringLiteral("PorZpr"), &m_nPorZpr);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    m_pUsuOrg = AddLookup(&m_nUsuOrg, QStringLiteral("nUsuOrg"), std::make_unique<CRsOrg>(pDatabase));
    // Both this lookup and m_pOrg read the organisation table. Without a name of its own the
    // second join would clash with the first, and a column such as NazOrg would be ambiguous.
    m_pUsuOrg->SetSourceName(QStringLiteral("UsuOrg"));
    m_pOsobyOdp = AddLookup(&m_nOsobyOdp, QStringLiteral("nOsobyOdp"), std::make_unique<CRsOsoby>(pDatabase));
    m_pOsobyOdp->Initialize();
    m_pAdresyZpr = AddLookup(&m_nAdresyZpr, QStringLiteral("nAdresyZpr"), std::make_unique<CRsAdresy>(pDatabase));
    // The two address lookups share one table as well, so each gets an alias named after its
    // column.
    m_pAdresyZpr->SetSourceName(QStringLiteral("AdresyZpr"));
    m_pAdresyPrac = AddLookup(&m_nAdresyPrac, QStringLiteral("nAdresyPrac"), std::make_unique<CRsAdresy>(pDatabase));
    m_pAdresyPrac->SetSourceName(QStringLiteral("AdresyPrac"));
    // Its lists show and filter by the joined names.
    m_pOrg->SetUsed();
}

CRsZpr::~CRsZpr() = default;

QString CRsZpr::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání zpracovatele !\n\n");
}

QString CRsZpr::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu zpracovatele odstranit, i když to bude znamenat\n\n"
                          "- odstranění všech ohrožení zpracovatele\n"
                          "- odstranění všech opatření zpracovatele\n"
                          "- odstranění všech dokumentů zpracovatele\n"
                          "\na odstranění dalších případně souvisejících záznamů nevratným způsobem ?");
}

void CRsZpr::InitForDelete()
{
    CRsBase::InitForDelete();
    // In this mode nothing beyond the base class's preparation is done: neither the addresses nor
    // any dependants are added.
    if (IsOmKeyMode())
        return;
    // The two addresses belong to the processor alone.
    for (CZyrRecordset* owned : std::initializer_list<CZyrRecordset*>{m_pAdresyZpr, m_pAdresyPrac}) {
        // An address lookup is switched on here because the constructor does so only for m_pOrg.
        if (owned)
            owned->SetUsed();
    }
    const QString column = QStringLiteral("nZpr");
    // The contacts are added before the question about dependants is evaluated, so they are
    // deleted even when the user wants the processor alone. Moving this line below the check would
    // leave them behind.
    AddDeleteDependant<CRsSpoje>(column, QStringLiteral("OsobySpoje_nZpr"));
    if (!IsDeleteDependants())
        return;
    // The needs, supplies and service states, the plan documents, measures, threats and chapters live in modules above
    // this one.
    AddDeleteDependantOfTable(QStringLiteral("Potreby"), column, QStringLiteral("Potreby_nZpr"), EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("Zasoby"), column, QStringLiteral("Zasoby_nZpr"), EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("SluzbyStav"), column, QStringLiteral("SluzbyStav_nZpr"),
                              EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("Kp"), column, QStringLiteral("Kp_nZpr"), EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("AnPrj"), column, QStringLiteral("AnPrj_nZpr"), EZyrDependant::Delete);
    AddDeleteDependantOfTable(QStringLiteral("Ohrozeni"), column, QStringLiteral("Ohrozeni_nZpr"),
                              EZyrDependant::Delete);
    // Chapters are detached, not deleted: the rows stay and only lose their link to the processor.
    AddDeleteDependantOfTable(QStringLiteral("KpObj"), column, QStringLiteral("KpObj_nZpr"), EZyrDependant::Detach);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsZpr::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsZpr>;
    // Organisations and persons are declared as shared, being only referred to. Addresses are not
    // in that list, in keeping with InitForDelete, which treats them as the processor's own.
    // Contacts point at the processor and not the other way round, so they have to be found by
    // their nZpr column.
    return std::make_unique<Transfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("Org"), QStringLiteral("Osoby")}},
        Transfer::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{{.rows = &Transfer::RowsOf<CRsSpoje>, .column = QStringLiteral("nZpr")}});
}

void CRsZpr::AfterUpdate(bool saved)
{
    CRsBase::AfterUpdate(saved);
    // The key member can still be the pseudo-null after an insert. StoreIdentifierSeries then
    // looks the stored row up through this recordset, which is why the recordset is passed along
    // with the key.
    if (saved)
        StoreIdentifierSeries(*this, QStringLiteral("Zpr"), m_nZpr, m_strIdeRadyLevy, m_nIdeRadyMaxZnaku);
}

void CRsZpr::SetDefaultValues()
{
    // The base defaults come first so that they cannot overwrite the preset name. An empty preset
    // leaves the name as the defaults set it.
    CRsBase::SetDefaultValues();
    if (!m_strPresetName.isEmpty())
        m_strNazZpr = m_strPresetName;
}

CRsZprRight::CRsZprRight(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase) {}

QString CRsZprRight::GetBaseFilter() const
{
    // For a user bound to processor 4 this gives "Zpr.nZpr = 4" under the default source name. A
    // user bound to none gets an empty filter and sees all rows.
    return RightRecordFilter(CZyrUser::kProcessor, GetSourceName() + QStringLiteral(".nZpr"));
}
