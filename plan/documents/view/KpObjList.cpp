#include "plan/documents/view/KpObjList.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnPrj.h"
#include "plan/RsKp.h"
#include "plan/RsKpData.h"
#include "plan/kinds/KpKinds.h"
#include "plan/view/PlanCaptionIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsCaptionIds.h"
#include "registers/processors/RsZpr.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazKp", .captionId = kCapNazKp, .width = 200},
    {.column = "IdeVerKp", .captionId = kCapVerzeKp, .width = 60},
    {.column = "varNazKpObjTree", .captionId = kCapNazKpObj, .width = 350, .computed = true},
    {.column = "KpObj.KodTypuKpObj", .captionId = kCapKodTypuKpObj, .width = 40},
    {.column = "KpObjVys.NazKpObj", .captionId = kCapNazKpObjVys, .width = 200},
    {.column = "OrgZpr.NazOrg", .captionId = kCapNazOrg, .width = 150},
    {.column = "NazZpr", .captionId = kCapZprOddeleni, .width = 150},
    {.column = "KpObj.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "KpObj.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// A lookup joined for the search condition under its source name (empty: its own), without its own lookups until they
// are joined too.
void Join(CZyrRecordset* lookup, const QString& sourceName = QString())
{
    if (!lookup)
        return;
    lookup->Initialize();
    lookup->SetUsed();
    if (!sourceName.isEmpty())
        lookup->SetSourceName(sourceName);
}

long KeyOrZero(long value)
{
    return ZyrIsSetKey(value) && value > 0 ? value : 0;
}

} // namespace

CKpObjList::CKpObjList()
{
    SetDetailTemplateId(kTplPopKpObjForm);
    SetAllNodes(true);
    SetReportTemplateId(kRptKpObjReport);
    const long processor = GetContext().CurZpr;
    SetRight(CZyrUser::kProcessor, ZyrIsSetKey(processor) && processor > 0 ? processor : -1);
}

bool CKpObjList::AcceptRecord(CRsKpObj& chapters)
{
    // By node, document and version, then in document order.
    chapters.SetSort(QStringLiteral("NazUzlu, NazKp, IdeVerKp, KpObj.WbsKpObj"));
    // The root chapters stand for their documents.
    chapters.AddFilter(QStringLiteral("KpObjVys.NazKpObj IS NOT NULL"));
    Join(chapters.m_pKp);
    Join(chapters.m_pKp->m_pZpr);
    Join(chapters.m_pKp->m_pZpr->m_pOrg, QStringLiteral("OrgZpr"));
    Join(chapters.CreateParentLookup(true), QStringLiteral("KpObjVys"));
    // The chapter data take part in the search condition; DISTINCT keeps a chapter with several links to one row.
    auto* data = chapters.AddDetail(QStringLiteral("nKpObj"), QStringLiteral("KpObj_nKpObj_Mf"),
                                    std::make_unique<CRsKpData>(chapters.GetDatabase()));
    data->Initialize();
    Join(data->m_pOrg);
    Join(data->m_pOrgStrukt);
    if (data->m_pOrgStrukt)
        Join(data->m_pOrgStrukt->m_pOrg, QStringLiteral("OrgOrgStrukt"));
    Join(data->m_pFunkce);
    if (data->m_pFunkce) {
        Join(data->m_pFunkce->m_pOrgStrukt, QStringLiteral("OrgStruktFunkce"));
        if (data->m_pFunkce->m_pOrgStrukt)
            Join(data->m_pFunkce->m_pOrgStrukt->m_pOrg, QStringLiteral("OrgFunkce"));
    }
    Join(data->m_pOsoby);
    if (data->m_pOsoby)
        Join(data->m_pOsoby->m_pOrg, QStringLiteral("OrgOsoby"));
    Join(data->m_pAnPrj);
    data->RemoveUnusedLookups();
    chapters.SetSelectPrefix(QStringLiteral("DISTINCT"));
    return true;
}

void CKpObjList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // Read for the indented title, never shown.
    AddKeyColumn(QStringLiteral("KpObj.NazKpObj"));
    AddKeyColumn(QStringLiteral("KpObj.WbsKpObj"));
}

void CKpObjList::FillParamCreate(CZyrParamCreate* pParam)
{
    CEntityList::FillParamCreate(pParam);
    // A chapter opens in the form of its kind.
    CRsKpObj kind(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr);
    kind.InitializeWithoutLookups();
    kind.SetKeyFilter(GetCurrentKey());
    if (GetCurrentKey() > 0 && kind.Open() && !kind.IsEOF())
        pParam->m_strViewClass = QelKpKindFormClass(KeyOrZero(kind.m_nKodTypuKpObj));
}

void CKpObjList::BeforeOpenDocument()
{
    CRsKpObj chapter(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr);
    chapter.InitializeWithoutLookups();
    chapter.SetKeyFilter(GetCurrentKey());
    long processor = 0;
    if (GetCurrentKey() > 0 && chapter.Open() && !chapter.IsEOF()) {
        CRsKp document(chapter.GetDatabase());
        document.InitializeWithoutLookups();
        document.SetKeyFilter(chapter.m_nKp);
        if (document.Open() && !document.IsEOF())
            processor = KeyOrZero(document.m_nZpr);
    }
    if (CQelParam* param = QelGetParam()) {
        param->SetCurKpObj(GetCurrentKey());
        param->SetCurZpr(processor);
    }
    CEntityList::BeforeOpenDocument();
}
