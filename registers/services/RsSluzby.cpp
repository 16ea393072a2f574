/*
 * Binds a row of table Sluzby to the members of CRsSluzby and joins the six tables its foreign
 * keys point to. The constructor declares columns, unique rules and lookups; the overrides supply
 * the default kind, the transfer rules and the rows that depend on a service when it is deleted.
 * Transfer and deletion both find a service's parameters through the column nSluzby of SluzbyPar.
 */
#include "registers/services/RsSluzby.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "registers/services/RsSluzbyPar.h"

CRsSluzby::CRsSluzby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Sluzby"));
    AddKeyColumn(QStringLiteral("nSluzby"), &m_nSluzby);
    AddGuidColumn(QStringLiteral("gSluzby"), &m_gSluzby);
    AddColumn(QStringLiteral("NazSluzby"), &m_strNazSluzby);
    // The node is part of the rule, so another node may use the same name.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazSluzby"));
    AddColumn(QStringLiteral("nTypuSluzby"), &m_nTypuSluzby);
    AddColumn(QStringLiteral("nDocPopSluzby"), &m_nDocPopSluzby);
    AddColumn(QStringLiteral("UzivKod"), &m_strUzivKod);
    // The user's code is no unique column of its own when the transfer collects them.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("UzivKod"), {}, EZyrImportMatch::Never);
    AddColumn(QStringLiteral("nMJ"), &m_nMJ);
    AddColumn(QStringLiteral("nSkp"), &m_nSkp);
    AddColumn(QStringLiteral("nNd"), &m_nNd);
    AddColumn(QStringLiteral("nCzCpa"), &m_nCzCpa);
    // Each lookup is tied to the address of its key member and to the column of that key. The
    // recordset is handed over to AddLookup, and the member keeps the returned handle.
    m_pTypy = AddLookup(&m_nTypuSluzby, QStringLiteral("nTypuSluzby"), std::make_unique<CRsTypy>(pDatabase));
    m_pDocPopSluzby = AddLookup(&m_nDocPopSluzby, QStringLiteral("nDocPopSluzby"), std::make_unique<CRsDoc>(pDatabase));
    m_pMJ = AddLookup(&m_nMJ, QStringLiteral("nMJ"), std::make_unique<CRsMJ>(pDatabase));
    m_pSkp = AddLookup(&m_nSkp, QStringLiteral("nSkp"), std::make_unique<CRsSkp>(pDatabase));
    m_pNd = AddLookup(&m_nNd, QStringLiteral("nNd"), std::make_unique<CRsNd>(pDatabase));
    m_pCzCpa = AddLookup(&m_nCzCpa, QStringLiteral("nCzCpa"), std::make_unique<CRsCzCpa>(pDatabase));
}

// Both 0 and the pseudo-null count as a missing kind, which is replaced by the key found for
// kUnclassifiedGuid. A kind already chosen stays. SetKeepKindEmpty must be called before the
// defaults are set, or the empty kind is filled in.
void CRsSluzby::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if ((m_nTypuSluzby == 0 || m_nTypuSluzby == kPseudoNullLong) && !m_bKeepKindEmpty) {
        // A recordset without a database of its own uses the application's; with neither, the kind
        // is set to 0.
        const CZyrDatabase* database = GetDatabase() ? GetDatabase() : GetAppDatabase();
        m_nTypuSluzby = database ? database->GetTypeKey(kUnclassifiedGuid) : 0;
    }
}

// The four code lists are named as shared, while the parameters are named as rows that refer to
// the service. That is how the key memo of service 1 comes to hold the parameters of service 1 and
// not those of service 2.
std::unique_ptr<CZyrRecordsetTransfer> CRsSluzby::CreateTransfer()
{
    using Transfer = CRsBaseTransferOf<CRsSluzby>;
    return std::make_unique<Transfer>(
        *this,
        CRsBaseTransfer::SRules{
            .shared = {QStringLiteral("Skp"), QStringLiteral("MJ"), QStringLiteral("Nd"), QStringLiteral("CzCpa")}},
        Transfer::ShapeKeys{},
        CRsBaseTransfer::ReferringTables{
            {.rows = &Transfer::RowsOf<CRsSluzbyPar>, .column = QStringLiteral("nSluzby")}});
}

void CRsSluzby::InitForDelete()
{
    // The base class declares its part first. A service that is itself deleted in a cascade adds
    // nothing more.
    CRsBase::InitForDelete();
    if (IsCascadeChild())
        return;
    // Declared ahead of the next test, so the parameters count as dependants whether or not
    // dependants are to be deleted.
    AddDeleteDependant<CRsSluzbyPar>(QStringLiteral("nSluzby"), QStringLiteral("SluzbyPar_nSluzby"));
    if (!IsDeleteDependants())
        return;
    // The services resources and service states live in the resources register above this one.
    AddDeleteDependantOfTable(QStringLiteral("AnZdroje"), QStringLiteral("nSluzby"), QStringLiteral("AnZdroje_nSluzby"),
                              EZyrDependant::Delete);
    // Named by table and column as text, which spares this module an include from the register
    // above it.
    AddDeleteDependantOfTable(QStringLiteral("SluzbyStav"), QStringLiteral("nSluzby"),
                              QStringLiteral("SluzbyStav_nSluzby"), EZyrDependant::Delete);
}

QString CRsSluzby::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání služby !\n\n");
}

QString CRsSluzby::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu službu odstranit,\n"
                          "i když to může znamenat odstranění záznamů:\n\n"
                          "- ve zdrojích služeb\n"
                          "- v požadavcích na potřebu služeb za běžné situace\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}
