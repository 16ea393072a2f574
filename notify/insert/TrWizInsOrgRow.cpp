#include "notify/insert/TrWizInsOrgRow.h"

#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

namespace {

// The new row of the recordset under the organisation of the name, one the register has when asked so; its key after
// the save.
template <typename Rs>
long Insert(Rs& rows, const QString& organisation, QString Rs::*name, const QString& value, bool storedOrganisation)
{
    rows.Initialize();
    rows.m_pOrg->SetUsed();
    if (storedOrganisation)
        rows.m_pOrg->SetLookupPolicy(EZyrLookupPolicy::Find);
    rows.RemoveUnusedLookups();
    rows.SetEmptyFilter();
    rows.OpenOrThrow();
    rows.AddNew();
    rows.m_pOrg->m_strNazOrg = organisation;
    rows.*name = value;
    if (!rows.Update())
        return 0;
    return rows.GetKey();
}

} // namespace

CTrWizInsOrgRow::CTrWizInsOrgRow(QObject* callingWindow) : CZyrTransaction(callingWindow) {}

CTrWizInsOrgRow::CTrWizInsOrgRow(CZyrDatabase* database) : CZyrTransaction(database, true) {}

bool CTrWizInsOrgRow::DoPrepare()
{
    m_input = {};
    return m_wizard && m_wizard(m_input);
}

bool CTrWizInsOrgRow::Exec()
{
    m_nNewKey = InsertRow(m_input);
    // A save that wrote nothing undoes the organisation it may have added.
    return m_nNewKey > 0;
}

long CTrWizInsZpr::InsertRow(const SInsOrgRow& input)
{
    CRsZpr processors(GetDatabase());
    // A processor joins an organisation of the register; the organisation is never made here.
    return Insert(processors, input.organisation, &CRsZpr::m_strNazZpr, input.name, true);
}

std::unique_ptr<CZyrRecordset> CTrWizInsZpr::CreateRowSet() const
{
    return std::make_unique<CRsZpr>();
}

std::unique_ptr<CZyrRecordset> CTrWizInsRes::CreateRowSet() const
{
    return std::make_unique<CRsRes>();
}

long CTrWizInsRes::InsertRow(const SInsOrgRow& input)
{
    CRsRes solvers(GetDatabase());
    return Insert(solvers, input.organisation, &CRsRes::m_strNazRes, input.name, false);
}
