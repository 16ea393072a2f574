#include "plan/documents/view/KpObjTree.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "plan/kinds/KpKinds.h"
#include "plan/kinds/TrCopyKpObj.h"
#include "plan/kinds/TrKpDeleteData.h"
#include "plan/kinds/TrKpSetZpr.h"
#include "plan/view/BaseKpForm.h"
#include "plan/view/KpPdf.h"
#include "plan/view/KpTreeView.h"
#include "plan/view/PlanCommandIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/ZyrIcons.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTreeWidgetItemIterator>

namespace {

// The label columns follow the key and the parent among the fetched fields.
enum EField
{
    kFieldNazKpObj = 2,
    kFieldDocPopKpOb,
    kFieldKodTypuKpObj,
    kFieldDocPopKpObZa,
    kFieldNazKp,
    kFieldIdeVerKp,
    kFieldDocKomentar,
    kFieldJeNazSkryt,
    kFieldKpSoub,
    kFieldKpObjSoub,
};

constexpr int kFirstTemplate = 1000;
constexpr int kLastTemplate = 1999;

// The chapter popup: the Word previews, the detail and the properties.
constexpr struct
{
    int id;
    const char* text;
} kPopup[] = {
    {.id = kCmdWordPreviewSubchapters, .text = "Náhled v MS Word (i podřízené kapitoly)"},
    {.id = kCmdWordPreviewChapter, .text = "Náhled v MS Word (jen aktuální kapitola)"},
    {.id = kCmdWordPreviewComment, .text = "Náhled v MS Word (jen komentář)"},
    {.id = 0, .text = nullptr},
    {.id = kCmdDetail, .text = "Detail"},
    {.id = CBaseKpForm::kCmdProperties, .text = "Vlastnosti"},
};

long Number(CZyrRecordset* pSet, int field)
{
    const long value = CZyrRecordset::TextToLong(pSet->GetFieldText(field, true, true));
    return ZyrIsSetKey(value) && value > 0 ? value : 0;
}

long KeyOrZero(long value)
{
    return ZyrIsSetKey(value) && value > 0 ? value : 0;
}

} // namespace

CKpObjTree::CKpObjTree()
    : m_nKp(KeyOrZero(m_context.CurKp)), m_nZpr(KeyOrZero(m_context.CurZpr)), m_nRes(KeyOrZero(m_context.CurRes)),
      m_nAnPrj(KeyOrZero(m_context.CurAnPrj)), m_nEventKind(m_context.EventKind)
{
    SetNodeTemplate(kTplPopKpObjForm);
    SetText(QStringLiteral("KodTypuKpObj"));
    SetExpandDepth(kExpandDepth);
    // Chapters are copied through the memory, also into another document.
    SetMemoryBar(true);
}

CZyrDatabase* CKpObjTree::Database() const
{
    return GetTreeRecordset() ? GetTreeRecordset()->GetDatabase() : ZyrAppDatabase();
}

bool CKpObjTree::IsEventDocument() const
{
    return m_nRes > 0;
}

void CKpObjTree::SetPlan(long nKp)
{
    m_nKp = KeyOrZero(nKp);
    m_nRes = 0;
    m_nAnPrj = 0;
    m_nUdal = 0;
}

bool CKpObjTree::IsOwnNode() const
{
    const CQelParam* param = QelGetParam();
    return param && ZyrIsSetKey(GetCurNode()) && GetCurNode() > 0 &&
           GetCurNode() == const_cast<CQelParam*>(param)->GetOwnNode();
}

bool CKpObjTree::IsDocumentItem(const QTreeWidgetItem* item) const
{
    return item && item == topLevelItem(0);
}

void CKpObjTree::OnInitialUpdate()
{
    // The context was the opener's hand-over; the tree keeps the only copy.
    if (CQelParam* param = QelGetParam())
        param->Reset();
    CBaseTree::OnInitialUpdate();
}

// ---- Loading.

bool CKpObjTree::LoadRootChapters()
{
    SetRootKey(0);
    CRsKpObj roots(Database());
    roots.InitializeWithoutLookups();
    roots.SetFilter(QStringLiteral("nKp = ") + QString::number(m_nKp) + QStringLiteral(" AND nKpObjVys IS NULL"));
    try {
        if (!roots.Open() || roots.IsEOF())
            return false;
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Kapitoly dokumentu se nepodařilo načíst"), e);
        return false;
    }
    SetRootKey(roots.m_nKpObj);
    return true;
}

bool CKpObjTree::EnsureEventDocument()
{
    if (m_nKp > 0)
        return true;
    const auto fail = [](const char* text) {
        ZyrShowMessage(EZyrMessage::Warning, QString::fromUtf8(text));
        return false;
    };
    if (m_nAnPrj <= 0)
        return fail("Pro dokument se nepodařilo vytvořit stav !");
    CZyrDatabase* database = Database();
    const bool own = IsOwnNode();
    // Another node's event record is only read: nothing is written for a foreign node.
    long event = 0;
    if (own) {
        event = CRsUdal::EnsureForMeasure(database, m_nAnPrj, GetCurNode(), QString());
        if (event <= 0)
            return fail("Pro dokument se nepodařilo vytvořit stav !");
    } else {
        CRsUdal events(database);
        events.InitializeWithoutLookups();
        events.SetFilter(QStringLiteral("nAnPrj = ") + QString::number(m_nAnPrj));
        if (m_nAnPrj > 0 && events.Open() && !events.IsEOF())
            event = KeyOrZero(events.m_nUdal);
        if (event <= 0)
            return fail("V cizím uzlu nebyl nalezen dokument mimořádné události !");
    }
    m_nUdal = event;

    QString name;
    {
        CRsAnPrj solution(database, false);
        solution.InitializeWithoutLookups();
        solution.SetKeyFilter(m_nAnPrj);
        m_nRes = 0;
        if (solution.Open() && !solution.IsEOF()) {
            m_nRes = KeyOrZero(solution.m_nRes);
            name = solution.m_strNazAnPrj;
        }
    }
    if (m_nRes <= 0)
        return fail("Nebyl nalezen nRes pro událost !");

    try {
        CRsKp documents(database);
        documents.InitializeWithoutLookups();
        documents.SetFilter(QStringLiteral("nUdal=") + QString::number(m_nUdal));
        if (!documents.Open())
            return false;
        if (!documents.IsEOF()) {
            m_nKp = documents.m_nKp;
            m_nRes = KeyOrZero(documents.m_nRes);
        } else if (own) {
            documents.AddNew();
            documents.m_nUzlu = GetCurNode();
            documents.m_nUdal = m_nUdal;
            documents.m_nRes = m_nRes;
            documents.m_strNazKp = name;
            documents.m_strIdeVerKp = QStringLiteral("1.00");
            if (!documents.Update())
                return false;
            m_nKp = documents.GetKey();
        } else {
            return fail("V cizím uzlu nebyl nalezen dokument mimořádné události !");
        }
        documents.Close();

        CRsKpObj chapters(database);
        chapters.InitializeWithoutLookups();
        chapters.SetFilter(QStringLiteral("nKp=") + QString::number(m_nKp));
        if (!chapters.Open())
            return false;
        if (!chapters.IsEOF())
            return true;
        if (!own)
            return fail("V cizím uzlu nebyla nalezena kapitola dokumentu mimořádné události !");
        chapters.AddNew();
        chapters.m_nKp = m_nKp;
        chapters.m_nUzlu = GetCurNode();
        chapters.m_strNazKpObj = name;
        return chapters.Update();
    } catch (const CDBException& e) {
        ZyrShowMessage(EZyrMessage::Warning, e.m_strError);
        return false;
    }
}

bool CKpObjTree::PrepareTreeRecordset(CZyrRecordset* pSet)
{
    auto* chapters = dynamic_cast<CRsKpObj*>(pSet);
    if (!chapters || !CBaseTree::PrepareTreeRecordset(pSet) || !EnsureEventDocument())
        return false;
    chapters->m_pKp->Initialize();
    chapters->m_pKp->SetUsed();
    CRsKp document(pSet->GetDatabase());
    document.InitializeWithoutLookups();
    document.SetKeyFilter(m_nKp);
    if (document.Open() && !document.IsEOF() && KeyOrZero(document.m_nZpr) > 0)
        m_nZpr = document.m_nZpr;
    return LoadRootChapters();
}

bool CKpObjTree::PrepareNodeRecordset(CZyrRecordset* pSet)
{
    auto* chapters = dynamic_cast<CRsKpObj*>(pSet);
    if (!chapters || m_nKp <= 0)
        return false;
    // A new chapter refers to its document, never makes one.
    chapters->InitializeWithoutLookups();
    chapters->m_nDefaultKp = m_nKp;
    return true;
}

QString* CKpObjTree::GetLabelField(CZyrRecordset* pSet)
{
    auto* chapters = dynamic_cast<CRsKpObj*>(pSet);
    return chapters ? &chapters->m_strNazKpObj : nullptr;
}

QString CKpObjTree::GetLabelColumn()
{
    return QStringLiteral("NazKpObj");
}

QString CKpObjTree::GetLabelColumns()
{
    return QStringLiteral("NazKpObj, nDocPopKpOb, KodTypuKpObj, nDocPopKpObZa, NazKp, IdeVerKp, nDocKomentar, "
                          "JeNazSkryt, Kp.nSoub, KpObj.nSoub");
}

int CKpObjTree::GetImageForRecord(CZyrRecordset* pSet)
{
    if (CZyrRecordset::TextToLong(pSet->GetFieldText(0, true)) == GetRootKey())
        return kRootImage;
    return Number(pSet, kFieldKodTypuKpObj) == kKindPictures ? kImagePictures : kImageChapter;
}

QIcon CKpObjTree::GetImageIcon(int image)
{
    // The document as a page of its own, chapters as its pages, a picture chapter as their folder.
    switch (image) {
    case kRootImage:
        return ZyrTreeKindIcon(CKpTreeView::kImagePlan);
    case kImageChapter:
        return ZyrTreeKindIcon(CKpTreeView::kImageTopChapter);
    case kImagePictures:
        return ZyrTreeKindIcon(CKpTreeView::kImageChapter);
    default:
        return CBaseTree::GetImageIcon(image);
    }
}

void CKpObjTree::GetItemLabel(QString& out, int image, CZyrRecordset* pSet)
{
    m_nPlanFile = Number(pSet, kFieldKpSoub);
    if (image == kRootImage) {
        out = pSet->GetFieldText(kFieldNazKp, false, true);
        if (!IsEventDocument())
            out += QStringLiteral(", verze: ") + pSet->GetFieldText(kFieldIdeVerKp, false, true);
        if (m_nPlanFile > 0)
            out += QStringLiteral(", *.pdf");
        return;
    }
    out = pSet->GetFieldText(kFieldNazKpObj, false, true);
    if (pSet->GetFieldText(kFieldJeNazSkryt, false, true) == u"A")
        out = u'(' + out + u')';
    if (Number(pSet, kFieldDocKomentar) > 0)
        out += QStringLiteral(" (komentář)");
    if (const long kind = Number(pSet, kFieldKodTypuKpObj); kind > 0)
        out += QStringLiteral(" (") + QString::number(kind) + u')';
    if (Number(pSet, kFieldDocPopKpOb) > 0)
        out += QStringLiteral("...");
    if (Number(pSet, kFieldDocPopKpObZa) > 0)
        out += QStringLiteral("*...");
    if (Number(pSet, kFieldKpObjSoub) > 0)
        out += QStringLiteral(" *.doc");
}

bool CKpObjTree::FillNewNodeRecord(const QString& label, CZyrRecordset* pSet)
{
    if (!CBaseTree::FillNewNodeRecord(label, pSet))
        return false;
    auto* chapter = dynamic_cast<CRsKpObj*>(pSet);
    if (chapter && KeyOrZero(chapter->m_nZpr) == 0 && m_nZpr > 0)
        chapter->m_nZpr = m_nZpr;
    return true;
}

// ---- Opening views.

void CKpObjTree::FillParamCreate(CZyrParamCreate* pParam)
{
    CRsKpObj kind(Database());
    kind.InitializeWithoutLookups();
    kind.SetKeyFilter(GetCurrentKey());
    if (kind.Open() && !kind.IsEOF())
        pParam->m_strViewClass = QelKpKindFormClass(KeyOrZero(kind.m_nKodTypuKpObj));
    pParam->m_pCallerTree = this;
}

void CKpObjTree::BeforeOpenDocument()
{
    PrepareContext();
}

void CKpObjTree::PrepareContext()
{
    CQelParam* param = QelGetParam();
    if (!param)
        return;
    param->SetCurKp(m_nKp);
    param->SetCurKpObj(GetCurrentKey());
    param->SetCurZpr(m_nZpr);
    param->SetCurRes(m_nRes);
    param->SetEventKind(m_nEventKind);
    param->m_pKpTreeItem = currentItem();
    param->m_pKpTree = this;
    if (!ZyrIsSetKey(param->GetCurNode()) || param->GetCurNode() <= 0)
        param->SetCurNode(GetCurNode());
}

void CKpObjTree::OnProperties()
{
    if (!GetCurrentCursor())
        return;
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    request.m_pCallerView = this;
    request.m_pCallerTree = this;
    request.m_strFilter = QStringLiteral("KpObj.nKpObj=") + QString::number(GetCurrentKey());
    OpenDocument(kTplKpObjVlastnostiForm, &request);
}

// ---- Permissions: only the own node's documents change.

bool CKpObjTree::CanAddNew()
{
    return CBaseTree::CanAddNew() && IsOwnNode();
}

bool CKpObjTree::CanDelete()
{
    return CBaseTree::CanDelete() && IsOwnNode() && !IsReadOnlyForUser();
}

bool CKpObjTree::CanPasteFromMemory()
{
    const CQelParam* param = QelGetParam();
    return IsOwnNode() && param && param->GetMemoryKpObj() > 0;
}

void CKpObjTree::CopyToMemory()
{
    if (CQelParam* param = QelGetParam())
        param->SetMemoryKpObj(GetCurrentKey());
}

void CKpObjTree::PasteFromMemory()
{
    const CQelParam* param = QelGetParam();
    if (!param || GetCurrentKey() <= 0)
        return;
    CTrCopyKpObj copy(param->GetMemoryKpObj(), GetCurrentKey(), this);
    copy.SetRight(GetRightCode(), GetRightRecord());
    if (!copy.Execute())
        return;
    // The command wrote on its own connection: the tree reads again once the new row is there.
    if (const long added = copy.GetLastNewKey(); added > 0) {
        CRsKpObj row(Database());
        row.InitializeWithoutLookups();
        row.OpenWaitForRows(added);
    }
    Reload();
}

// ---- Commands.

void CKpObjTree::RunDocumentCommand(int nId)
{
    if (nId == kCmdProcessorToChapters) {
        CTrKpSetZpr command(m_nKp, m_nZpr, this);
        command.SetRight(GetRightCode(), GetRightRecord());
        if (command.Execute())
            Reload();
        return;
    }
    CTrKpDeleteData command(m_nKp, this);
    command.SetRight(GetRightCode(), GetRightRecord());
    if (command.Execute())
        Reload();
}

void CKpObjTree::RefreshPeriodically()
{
    if (m_nKp <= 0)
        return;
    int shown = 0;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        ++shown;
    CRsKpObj chapters(Database());
    long stored = shown;
    try {
        stored = CZyrRecordset::SelectCount(chapters, QStringLiteral("nKp = ") + QString::number(m_nKp));
    } catch (const CDBException& e) {
        // The next period tries again.
        ZyrLogFailure("CKpObjTree::RefreshPeriodically", e);
    }
    if (stored != shown)
        Reload();
}

bool CKpObjTree::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdPeriodic) {
        RefreshPeriodically();
        return true;
    }
    if (nId == CBaseKpForm::kCmdProperties) {
        OnProperties();
        return true;
    }
    if (nId == kCmdShowPdf) {
        QelShowKpPdf(Database(), m_nKp);
        return true;
    }
    if (nId == kCmdProcessorToChapters || nId == kCmdDeleteDataLinks) {
        RunDocumentCommand(nId);
        return true;
    }
    if (nId >= kFirstTemplate && nId <= kLastTemplate) {
        OpenDocument(nId, nullptr);
        return true;
    }
    return CBaseTree::OnCommand(nId, argument);
}

bool CKpObjTree::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    if (nId == CBaseKpForm::kCmdProperties) {
        cmdUI.Enable(GetCurrentCursor() && !IsLocked());
        return true;
    }
    if (nId == kCmdShowPdf) {
        cmdUI.Enable(m_nPlanFile > 0);
        return true;
    }
    if (nId == kCmdProcessorToChapters || nId == kCmdDeleteDataLinks) {
        // Only the own node's documents change.
        cmdUI.Enable(m_nKp > 0 && IsOwnNode());
        return true;
    }
    if (nId >= kFirstTemplate && nId <= kLastTemplate) {
        cmdUI.Enable(true);
        return true;
    }
    return CBaseTree::OnUpdateCommand(cmdUI);
}

QTreeWidgetItem* CKpObjTree::SelectItemAt(const QPoint& point)
{
    QTreeWidgetItem* item = itemAt(point);
    if (item)
        Highlight(GetCursor(item));
    return item;
}

void CKpObjTree::contextMenuEvent(QContextMenuEvent* event)
{
    if (!SelectItemAt(event->pos()))
        return;
    QMenu menu(this);
    for (const auto& entry : kPopup) {
        if (entry.id == 0) {
            menu.addSeparator();
            continue;
        }
        const int id = entry.id;
        menu.addAction(QString::fromUtf8(entry.text), this, [this, id] { ZyrSendCommand(this, id); });
    }
    menu.exec(event->globalPos());
}
