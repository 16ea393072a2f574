/*
 * Lists the remote tasks of one kind together with the records around them. A derived constructor
 * hands the base its leading columns and its hidden key columns as spans, and DefineColumns later
 * puts them before and after the shared columns. AcceptRecord prepares the lookups those columns
 * read, joins the mobile resource, sets the sort and narrows the rows by the keys found in the
 * context. The periodic command asks for a reload on a newer change, which keeps an open list
 * current.
 */
#include "notify/view/commserver/VzdUkolList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

// The alias and relation of the mobile resource, joined by its GUID.
constexpr auto kMobileAlias = "ZdrojeMob";
// The join is registered under this name, and AcceptRecord searches for the same name to learn
// whether it has already been added.
constexpr auto kMobileRelation = "VzdUkol_ZdrojeMob_Mf";

constexpr CZyrColumnDecl kSentColumns[] = {
    {.column = "VzdUkol.IdeVzdUkol", .captionId = kCapZaslanyUkol, .width = 80},
    {.column = "varNazKodZasl", .captionId = kCapStavZaslani, .align = kColumnCentre, .width = 100, .computed = true},
    {.column = "VzdUkol.DatZasl", .captionId = kCapZaslano, .width = 130},
    {.column = "VzdUkol.DatObdrz", .captionId = kCapObdrzeno, .width = 130},
};

constexpr CZyrColumnDecl kReceivedColumns[] = {
    {.column = "VzdUkol.IdeVzdUkol", .captionId = kCapPrijatyUkol, .width = 80},
    {.column = "varNazKodZasl", .captionId = kCapStavPrijeti, .align = kColumnCentre, .width = 100, .computed = true},
    {.column = "VzdUkol.IdeZaslUkol", .captionId = kCapZaslanyUkol, .width = 80},
    {.column = "VzdUkol.DatObdrz", .captionId = kCapObdrzenoZdrojem, .width = 130},
    {.column = "varNazKodStavu", .captionId = kCapStavPlneni, .align = kColumnCentre, .width = 100, .computed = true},
    {.column = "VzdUkol.DatAktual", .captionId = kCapAktualizovanoZdrojem, .width = 140},
};

// The prefix tells which joined source a column comes from. ZdrojeMob and AnZdroje are both
// resources and are told apart by the alias alone. The Res and Org columns need the solver and its
// organisation, which AcceptRecord prepares.
constexpr CZyrColumnDecl kSharedColumns[] = {
    {.column = "AnHrany.IdeAnHrany", .captionId = kCapIdentUkolu, .width = 80},
    {.column = "VzdUkol.DatZac", .captionId = kCapZacatekUkolu, .width = 130},
    {.column = "varCasAkt", .captionId = kCapTrvaniUkolu, .width = 80, .computed = true},
    {.column = "VzdUkol.TextUkol", .captionId = kCapTextUkolu, .width = 150},
    {.column = "AnZdroje.IdeAnZdroje", .captionId = kCapIdeAnZdroje, .width = 65},
    {.column = "AnZdroje.NazAnZdroje", .captionId = kCapNazAnZdroje, .width = 150},
    {.column = "ZdrojeMob.NazAnZdroje", .captionId = kCapNazAnZdrojeMobCol, .width = 200},
    {.column = "VzdUkol.KodMobSpoje", .captionId = kCapSpojeniNaMobil, .width = 130},
    {.column = "VzdUkol.KodMobEmail", .captionId = kCapHlavniEmail, .width = 120},
    {.column = "AnPrj.NazAnPrj", .captionId = kCapNazUdalostiVzd, .width = 350},
    {.column = "AnPrj.IdeAnPrj", .captionId = kCapIdeUdalostiVzd, .width = 120},
    {.column = "varNazKodReseni", .captionId = kCapNazKodReseniTyp, .width = 100, .computed = true},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .width = 100},
    {.column = "Org.NazOrg", .captionId = kCapNazOrgRes, .width = 100},
    {.column = "VzdUkol.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "VzdUkol.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// These codes are the input of the computed columns: KodReseni for varNazKodReseni, KodZasl for
// varNazKodZasl and CasAkt for varCasAkt. A new computed column needs its source code listed here.
constexpr const char* kSentKeys[] = {"AnPrj.KodReseni", "VzdUkol.KodZasl", "VzdUkol.CasAkt"};
// KodStavu is added for varNazKodStavu, a column that only the received tasks have.
constexpr const char* kReceivedKeys[] = {"AnPrj.KodReseni", "VzdUkol.KodZasl", "VzdUkol.KodStavu", "VzdUkol.CasAkt"};

} // namespace

// The spans refer to the caller's arrays without copying them, so the arrays must outlive the
// list. The constexpr arrays at namespace scope do; a local array in a constructor would not.
CVzdUkolList::CVzdUkolList(int nDetailTemplateId, int nReportId, std::span<const CZyrColumnDecl> leading,
                           std::span<const char* const> hiddenKeys)
    : m_leading(leading), m_hiddenKeys(hiddenKeys)
{
    SetDetailTemplateId(nDetailTemplateId);
    SetReportTemplateId(nReportId);
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CVzdUkolList::AcceptRecord(CRsVzdUkol& tasks)
{
    tasks.Initialize();
    CRsAnHranyPoz& requirement = *tasks.m_pAnHranyPoz;
    // The way leads from the task through the event to the measure, and from there to the solver
    // and its organisation. No pointer on it is tested, so the recordset must already have them
    // all.
    CRsAnPrj& measure = *tasks.m_pUdal->m_pAnPrj;
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             &requirement, requirement.m_pAnHrany.get(), requirement.m_pAnZdroje.get(), tasks.m_pUdal.get(), &measure,
             measure.m_pRes.get(), measure.m_pRes->m_pOrg.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    // A reload accepts the same recordset again: the mobile resource is joined once.
    const QString relation = QLatin1String(kMobileRelation);
    if (!tasks.FindDetail(relation)) {
        // The condition spells out the alias ZdrojeMob, so this text, kMobileAlias and the column
        // prefix must change together.
        auto* mobile = tasks.AddDetailNamed(QStringLiteral("VzdUkol.gAnZdrojeMob = ZdrojeMob.gAnZdroje"), relation,
                                            std::make_unique<CRsAnZdroje>(tasks.GetDatabase()));
        // Only the mobile resource's own columns are shown, so its further lookups are not joined.
        mobile->InitializeWithoutLookups();
        mobile->SetSourceName(QLatin1String(kMobileAlias));
    }
    tasks.SetSort(QStringLiteral("IdeVzdUkol DESC"));
    // A context key of 0 or less adds no condition. With CurAnPrj 15 and CurOpaKpUkol 0, the list
    // is narrowed to the rows whose AnPrj.nAnPrj is 15 and the second condition is left out.
    if (const long event = GetContext().CurAnPrj; event > 0)
        tasks.AddFilter(SqlKeyTerm(QStringLiteral("AnPrj.nAnPrj"), QLatin1StringView("="), event));
    // This key belongs to the requirement, AnHranyPoz, and not to the task AnHrany whose
    // identifier the list shows.
    if (const long requirementKey = GetContext().CurOpaKpUkol; requirementKey > 0)
        tasks.AddFilter(SqlKeyTerm(QStringLiteral("AnHranyPoz.nAnHranyPoz"), QLatin1StringView("="), requirementKey));
    return true;
}

void CVzdUkolList::DefineColumns()
{
    CEntityList::DefineColumns();
    // The kind's own columns are added before the shared ones, so that they stand in front.
    AddColumns(m_leading);
    AddColumns(kSharedColumns);
    // The codes go in as key columns: they are read with the row for the computed texts but have
    // no caption or width of their own.
    for (const char* column : m_hiddenKeys)
        AddKeyColumn(QString::fromLatin1(column));
}

bool CVzdUkolList::OnCommand(int nId, qintptr argument)
{
    // Returning true ends the handling here, so the base class does not get the periodic command
    // as well.
    if (nId == kCmdPeriodic) {
        ReloadOnNewerChange();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}

// CEntityList stands here for the template over CVzdUkolList, which passes these arguments on to
// that class's protected constructor.
CVzdUkolZasList::CVzdUkolZasList() : CEntityList(kTplVzdUkolZasForm, kRptVzdUkolZasReport, kSentColumns, kSentKeys) {}

CVzdUkolPriList::CVzdUkolPriList()
    : CEntityList(kTplVzdUkolPriForm, kRptVzdUkolPriReport, kReceivedColumns, kReceivedKeys)
{
}
