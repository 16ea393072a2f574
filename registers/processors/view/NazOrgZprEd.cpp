/*
 * Puts a processor or a solver into one read-only text made of several record fields. When the
 * fields are reset, the edit looks at the type of its recordset and adds the name of the owner and
 * then that of the organisation. The exchange lets through only a record of the edit's own type.
 */
#include "registers/processors/view/NazOrgZprEd.h"

#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

namespace {

// The owner's name, then its organisation's name when the organisation is joined.
void AddOwnerFields(CZyrEditMultiFields& edit, QString* name, CZyrRecordset* owner, CRsOrg* organisation)
{
    edit.AddField(name, owner, QStringLiteral(", "));
    // Without an organisation only the owner's name is added; with one the text reads like "Odbor,
    // Krajský úřad".
    if (organisation)
        edit.AddField(&organisation->m_strNazOrg, organisation);
}

} // namespace

CNazOrgZprEd::CNazOrgZprEd(QWidget* parent) : CZyrEditMultiFields(QStringLiteral("NazZpr"), parent)
{
    setReadOnly(true);
    SetEditable(false);
}

CNazOrgResEd::CNazOrgResEd(QWidget* parent) : CZyrEditMultiFields(QStringLiteral("NazRes"), parent)
{
    setReadOnly(true);
    SetEditable(false);
}

void CNazOrgZprEd::OnFieldsReset()
{
    // A recordset of another type, or none, adds no fields.
    if (auto* processor = dynamic_cast<CRsZpr*>(GetRecordset()))
        AddOwnerFields(*this, &processor->m_strNazZpr, processor, processor->m_pOrg);
}

void CNazOrgResEd::OnFieldsReset()
{
    if (auto* solver = dynamic_cast<CRsRes*>(GetRecordset()))
        AddOwnerFields(*this, &solver->m_strNazRes, solver, solver->m_pOrg);
}

void CNazOrgZprEd::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    // A record of another type is handed on as null, so the base never exchanges this edit with a
    // record that lacks its fields.
    CZyrEditMultiFields::ExchangeWith(pDX, dynamic_cast<CRsZpr*>(pSet) ? pSet : nullptr);
}

void CNazOrgResEd::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    CZyrEditMultiFields::ExchangeWith(pDX, dynamic_cast<CRsRes*>(pSet) ? pSet : nullptr);
}
