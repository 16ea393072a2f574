/*
 * Lists received messages and opens the newest one by itself when it arrives. AcceptRecord sets up
 * the query and remembers the largest key in m_nLastReceived; each periodic command compares the
 * current largest key with it. A different key brings the list up to date, moves to the first
 * record and opens the detail.
 */
#include "notify/view/messages/ZpravyPriList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyCommandIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeZpravy", .captionId = kCapIdeZpravy, .width = 50},
    {.column = "DatPrijeti", .captionId = kCapDatPrijeti, .width = 120},
    {.column = "ZpravyPri.TextZpravy", .captionId = kCapText, .width = 300},
    {.column = "KodSpoje", .captionId = kCapKodSpoje, .width = 150},
    {.column = "Odesilatel", .captionId = kCapOdesilatel, .width = 300},
    {.column = "IdeOsobyOde", .captionId = kCapIdeOsoby, .width = 80},
    {.column = "NazOrgOde", .captionId = kCapNazOrg, .width = 150},
    {.column = "DatVytvoreni", .captionId = kCapDatumOdeslani, .width = 120},
    {.column = "JeZprac", .captionId = kCapJeZprac, .align = kColumnCentre, .width = 85},
    {.column = "MultiPor", .captionId = kCapMultiPor, .align = kColumnCentre, .width = 50},
    {.column = "MultiMno", .captionId = kCapMultiMno, .align = kColumnCentre, .width = 45},
    {.column = "IdeSms", .captionId = kCapIdeSms, .width = 70},
    {.column = "VzdAkt.IdeVzdAkt", .captionId = kCapIdeVzdAkt, .width = 70},
};

} // namespace

CZpravyPriList::CZpravyPriList()
{
    SetNewTemplateId(kCmdCreateNotification);
    SetDetailTemplateId(kTplZpravyPriForm);
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CZpravyPriList::AcceptRecord(CRsZpravyPri& messages)
{
    messages.Initialize();
    messages.m_pVzdAkt->Initialize();
    // Needed for the VzdAkt.IdeVzdAkt column, which is read through this lookup.
    messages.m_pVzdAkt->SetUsed();
    if (const long activation = GetContext().CurVzdAkt; activation > 0)
        messages.AddFilter(
            SqlKeyTerm(messages.GetSourceName() + QStringLiteral(".nVzdAkt"), QLatin1StringView("="), activation));
    messages.SetSort(QStringLiteral("nZpravyPri DESC"));
    // The messages there when the list opened never pop up.
    try {
        m_nLastReceived = messages.SelectMaxKey();
    } catch (const CDBException& e) {
        // The list opens; its newest message may then pop up as if it had just come.
        ZyrLogFailure("CZpravyPriList::AcceptRecord", e);
        m_nLastReceived = 0;
    }
    return true;
}

void CZpravyPriList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

void CZpravyPriList::OnPeriodicRefresh()
{
    // Taken before the reload, as a moved time of the last seen change is the sign that the list
    // has just been reloaded.
    const CZyrDateTime seen = GetLastSeenChange();
    ReloadOnNewerChange();
    const bool reloaded = DATE(GetLastSeenChange()) != DATE(seen);
    if (!m_pSet)
        return;
    long newest = 0;
    try {
        newest = m_pSet->SelectMaxKey();
    } catch (const CDBException& e) {
        // The next refresh asks again.
        ZyrLogFailure("CZpravyPriList::OnPeriodicRefresh", e);
        return;
    }
    if (newest == m_nLastReceived)
        return;
    // Stored before the detail opens, so one arrival is announced once. If the key goes from 57 to
    // 60, the detail opens a single time, for 60, and the next refresh finds nothing new.
    m_nLastReceived = newest;
    // A key of 0 means there is no message to open.
    if (newest == 0)
        return;
    // The new message must be among the rows before moving to it; a second reload is spared when
    // the first has already run.
    if (!reloaded)
        ZyrSendCommand(this, kCmdReload);
    // AcceptRecord sorts by descending key, which puts the newest message first.
    MoveRecord(kCmdRecordFirst);
    // The template for new messages applies to this one opening; the usual one is put back so that
    // details the user opens later get the plain form.
    SetDetailTemplateId(kTplZpravyPriFormNew);
    OpenDetail();
    SetDetailTemplateId(kTplZpravyPriForm);
}

bool CZpravyPriList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdPeriodic) {
        OnPeriodicRefresh();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}
