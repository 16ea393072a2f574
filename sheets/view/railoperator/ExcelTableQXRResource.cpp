/*
 * Builds the resource recordset shared by the operator's resource sheets and offers the steps that
 * fill its lookups. NewResourceRecordset has to run first, because it sets the means pointer, the
 * group lookup, the kind condition and the separate record store recordset that the other methods
 * use. A derived Store then calls the setters, which reset a lookup and give it the text to be
 * found by when the row is saved.
 */
#include "sheets/view/railoperator/ExcelTableQXRResource.h"

#include "codelists/RsMJ.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "product/core/KodEnums.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/railoperator/QxrOperator.h"

namespace {

// A lookup found by its key and then written with the row's values.
void UseFoundAndUpdated(CZyrRecordset& lookup)
{
    // The policy is set second, so that it takes the place of the one UseFoundOrMade chose.
    CExcelTable::UseFoundOrMade(lookup);
    lookup.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
}

} // namespace

CExcelTableQXRResource::CExcelTableQXRResource(CExcelExchange* exchange, int tableNumber)
    : CExcelTableQXR(exchange, tableNumber)
{
}

// Defined here because the header only declares CRsEvidSklady, which the unique_ptr has to
// destroy.
CExcelTableQXRResource::~CExcelTableQXRResource() = default;

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableQXRResource::NewResourceRecordset(bool buildings)
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = std::make_unique<CRsAnZdrojeProstr>(database);
    set->Initialize();
    // Only the identifier is unique: the same material may lie in several stores.
    set->SkipNazAnZdrojeUniqueKey();
    // The totals are the sheet's.
    set->KeepPricesOnSave();

    CRsProstr& means = *set->m_pProstr;
    // A plain pointer into the returned recordset: it is valid only while the caller keeps that
    // recordset alive.
    m_pMeans = &means;
    UseFoundAndUpdated(means);
    means.SkipUzivKodUniqueKey();
    UseFoundOrMade(*means.m_pMJ);
    UseFoundOrMade(*means.m_pSkp);
    // The lookups in use are set up before this call; the unit, the stores and the resource itself
    // follow the same order.
    means.RemoveUnusedLookups();
    UseOrgByName(*set->m_pOrg);
    CRsOrgStrukt& unit = *set->m_pOrgStrukt;
    UseFoundOrMade(unit);
    // A unit saved without a parent hangs under its organisation's root unit.
    unit.SetAutoRootUnit(true);
    UseOrgByName(*unit.m_pOrg);
    unit.RemoveUnusedLookups();
    CRsSklady& store = *set->m_pSklady;
    CRsEvidSklady& recordStore = *set->m_pEvidSklady;
    // With buildings the row also supplies the store's name and other fields, so a found store is
    // updated. Without them an existing store is left as it is.
    if (buildings) {
        UseFoundAndUpdated(store);
        UseFoundOrMade(*store.m_pBudovy);
        UseFoundOrMade(recordStore);
        UseFoundOrMade(*recordStore.m_pBudovy);
    } else {
        UseFoundOrMade(store);
        UseFoundOrMade(recordStore);
    }
    store.RemoveUnusedLookups();
    recordStore.RemoveUnusedLookups();
    m_pGroup = set->LookupAs<CRsEvidInventSkup>(*set->m_pEvidInventSkup);
    UseFoundAndUpdated(*m_pGroup);
    set->RemoveUnusedLookups();
    // Kept for GetRowMatch, so that a resource of another kind with the same name is not taken for
    // the row's.
    m_strKindCondition = set->GetBaseFilter();

    // A recordset of its own, so the searches in RecordStoreUnit do not disturb the record store
    // lookup being filled for the row.
    m_pEvidSklady = std::make_unique<CRsEvidSklady>(database);
    m_pEvidSklady->Initialize();
    m_pEvidSklady->RemoveUnusedLookups();
    return set;
}

std::optional<CExcelTableQXRResource::SRowMatch> CExcelTableQXRResource::GetRowMatch()
{
    // The value is composed from the current row's cells, so the match can be made before Store
    // has run.
    return SRowMatch{.within = SqlAnd(NodeCondition(), m_strKindCondition),
                     .column = m_pRecordset->GetSourceName() + QStringLiteral(".NazAnZdroje"),
                     .value = ResourceName()};
}

std::vector<CZyrRecordset*> CExcelTableQXRResource::GetMemoLookups()
{
    return {m_pMeans};
}

void CExcelTableQXRResource::SetResource(CRsAnZdroje& set, const QString& ident, const QString& meansName,
                                         const char16_t* kindGuid, const char16_t* usage)
{
    // This throws when there is no processor, before the resource is touched.
    const long processorOrg = ProcessorOrg();
    const QString name = ResourceName();
    CheckTextFits(name, &set.m_strNazAnZdroje);
    CheckTextFits(ident, &set.m_strIdeAnZdroje);
    set.m_strNazAnZdroje = name;
    set.m_strIdeAnZdroje = ident;

    CRsProstr& means = *set.m_pProstr;
    ResetLookup(set.m_nProstr, means);
    CheckTextFits(means, meansName, &means.m_strNazProstr);
    means.m_strNazProstr = meansName;
    means.m_strUzivRozlis = QString::fromUtf16(usage);
    means.m_nTypuProstr = GetExchange()->GetDatabase()->GetTypeKey(QString::fromUtf16(kindGuid));

    // The owner is given by name and resolved as a lookup, while the processor below is a key
    // known since BeforeImport.
    ResetLookup(set.m_nOrg, *set.m_pOrg);
    set.m_pOrg->m_strNazOrg = QString::fromUtf16(kQxrOrganisation);
    set.m_nOrgZpr = processorOrg;
}

void CExcelTableQXRResource::SetMeansUnit(CRsAnZdroje& set, const QString& unit)
{
    CRsProstr& means = *set.m_pProstr;
    ResetLookup(means.m_nMJ, *means.m_pMJ);
    CheckTextFits(*means.m_pMJ, unit, &means.m_pMJ->m_strIdeMJ);
    means.m_pMJ->m_strIdeMJ = unit;
}

void CExcelTableQXRResource::SetMeansSkp(CRsAnZdroje& set, const QString& code)
{
    CRsProstr& means = *set.m_pProstr;
    ResetLookup(means.m_nSkp, *means.m_pSkp);
    CheckTextFits(*means.m_pSkp, code, &means.m_pSkp->m_strKodSkp);
    means.m_pSkp->m_strKodSkp = code;
}

std::optional<QString> CExcelTableQXRResource::RecordStoreUnit(const QString& ident, bool prefix)
{
    CRsEvidSklady& stores = *m_pEvidSklady;
    // Closed first, as a search that ended in an error may have left it open under the old filter.
    if (stores.IsOpen())
        stores.Close();
    const QString column = stores.GetSourceName() + QStringLiteral(".IdeEvidSkladu");
    stores.SetFilter(SqlAnd(MakeNodeCondition(stores),
                            prefix ? SqlLike(column, ident, EZyrLike::Prefix) : SqlTextEquals(column, ident)));
    if (!stores.Open())
        ZyrThrowDbError(QStringLiteral("Evidenční sklady se nepodařilo otevřít !"));
    std::optional<QString> unit;
    if (!stores.IsEOF()) {
        // The cut is made at a blank followed by a hyphen: "Depo 5 - Praha - 12" gives "Depo 5"
        // and "A-B - C" gives "A-B". A name that begins with " -" gives an empty text, which is
        // not the same as none.
        const qsizetype dash = stores.m_strNazEvidSkladu.indexOf(QStringLiteral(" -"));
        if (dash >= 0)
            unit = stores.m_strNazEvidSkladu.left(dash);
    }
    stores.Close();
    return unit;
}

void CExcelTableQXRResource::SetUnit(CRsAnZdroje& set, const QString& name)
{
    CRsOrgStrukt& unit = *set.m_pOrgStrukt;
    // The unit and its organisation are both reset, since the unit is named within the operator's
    // organisation.
    ResetLookup(set.m_nOrgStrukt, unit);
    ResetLookup(unit.m_nOrg, *unit.m_pOrg);
    unit.m_pOrg->m_strNazOrg = QString::fromUtf16(kQxrOrganisation);
    unit.m_strNazOrgStrukt = name;
}

void CExcelTableQXRResource::SetInventoryGroup(CRsAnZdroje& set, const QString& name)
{
    ResetLookup(set.m_nEvidInventSkup, *m_pGroup);
    m_pGroup->m_strNazEvidInventSkup = name;
    // The accounting code is derived from the same text, so the group's name has to be one that
    // CKodUctSkup knows.
    m_pGroup->m_nKodUctSkup = CKodUctSkup::GetCode(name);
}
