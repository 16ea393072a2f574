/*
 * Lists persons joined with their functions, narrowed by the organisation and unit of the context.
 * AcceptRecord sets up the joins and filters, and DefineColumns adds the person and clearance
 * columns to those of the base class. Opening a document first passes the current organisation on
 * through the shared parameter object, so the view that opens can read it.
 */
#include "registers/persons/view/addressbook/NazOrgOsobyList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/structure/FunkceList.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/persons/view/functions/FunkceOsobyList.h"

namespace {

using S = EOsobyShown;

constexpr COsobyColumn kColumns[] = {
    {"varOsobyFullPrijmeni", kCapOsobyFullPrijmeni, kColumnLeft, 150},
    {"varOsobyFullPrijmeniTitulyZa", kCapOsobyFullPrijmeniTitulyZa, kColumnLeft, 150},
    {"IdeOsoby", kCapIdeOsoby, kColumnLeft, 80},
    {"NazOrgStrukt", kCapNazOrgStrukt, kColumnLeft, 125},
    {"NazFunkce", kCapNazFunkceHlavni, kColumnLeft, 125},
    {"PoznOsoby", kCapPoznOsoby, kColumnLeft, 150},
    {"OrgKontakt", kCapOrgKontakt, kColumnCentre, 60},
    {"varOsobaAdresaTrv", kCapOsobaAdresaTrv, kColumnLeft, 180},
    {"varOsobaAdresaPrech", kCapOsobaAdresaPrech, kColumnLeft, 180},
    {"JeStatutar", kCapJeStatutar, kColumnCentre, 90},
    {"JeOdpZdrojeProstr", kCapJeOdpZdrojeProstr, kColumnCentre, 100},
    {"Mistnost", kCapMistnost, kColumnLeft, 90},
    {"MistnostZkpn", kCapMistnostZkpn, kColumnLeft, 100, S::NotTpkv},
    {"JeCovidPass", kCapJeCovidPass, kColumnCentre, 80, S::NotTpkv},
    {"PoznCovidPass", kCapPoznCovidPass, kColumnLeft, 150, S::NotTpkv},
};

} // namespace

CNazOrgOsobyList::CNazOrgOsobyList()
{
    SetDetailTemplateId(kTplOsobyForm);
    SetNewTemplateId(kTplOsobyFormAdd);
}

bool CNazOrgOsobyList::AcceptRecord(CRsOsoby& persons)
{
    JoinOsobyBasics(persons);
    CRsOsobyFunkce& functions = JoinOsobyFunctions(persons, QStringLiteral("OsobyFunkce_nOsoby_Mf"));
    const QLatin1StringView equals("=");
    // The unit counts only within an organisation: with CurOrg at 0 or below, neither key filter
    // nor the main-function filter is added here, even if a unit is set.
    if (const long organisation = GetContext().CurOrg; organisation > 0) {
        persons.AddFilter(SqlKeyTerm(persons.GetSourceName() + QStringLiteral(".nOrg"), equals, organisation));
        if (const long unit = GetContext().CurOrgStrukt; unit > 0) {
            const QString unitSource = functions.m_pFunkce->m_pOrgStrukt->GetSourceName();
            // No main-function filter is set on this branch, so a person holding two functions in
            // the unit appears in two rows.
            persons.AddFilter(SqlKeyTerm(unitSource + QStringLiteral(".nOrgStrukt"), equals, unit));
        } else {
            // The main function, or none for a person without functions.
            const QString source = functions.GetSourceName();
            // A person without functions has NULL in JeHlavni, which never equals 'A', so the
            // second half is needed to keep him. Someone with a main function and two others is
            // left with the one row of the main function.
            functions.SetBaseFilter(source + QStringLiteral(".JeHlavni = ") + SqlTextLiteral(QStringLiteral("A")) +
                                    QStringLiteral(" OR ") + source + QStringLiteral(".nOsoby IS NULL"));
        }
    }
    // This comes after the filters, which reach through m_pFunkce to its m_pOrgStrukt.
    functions.RemoveUnusedLookups();
    return true;
}

void CNazOrgOsobyList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // The organisation has to be set before the base class opens the document; without a parameter
    // object the document opens all the same.
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(GetContext().CurOrg);
    CEntityList::OpenDocument(nTemplateId, pParam);
}

void CNazOrgOsobyList::DefineColumns()
{
    CEntityList::DefineColumns();
    // The list's own columns come first and the shared clearance columns after them, both passed
    // in one call.
    AddOsobyColumns(*this, {kColumns, kOsobyClearanceColumns}, kOverviewBasic);
    AddOsobyClearanceCodes(*this);
}
