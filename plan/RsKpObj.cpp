/*
 * Binds the chapter table to members and lookups and carries a chapter through its life: defaults
 * for a new row, the settings block, copying, deleting and the titles shown. A copy is steered by
 * members that its caller sets beforehand, such as m_nDefaultKp and m_nCopyKpObjVys, which
 * PrepareCopy then writes over the copied row. On deletion BeforeDelete hands the children to
 * DeleteSubtrees, which runs one tree deletion per child inside the running command. The kind
 * captions are empty until FillKindMap has run, and both caption lookups depend on it.
 */
#include "plan/RsKpObj.h"

#include "codelists/RsObr.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/data/transaction/ZyrCopyReferencedRow.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/data/transaction/ZyrTransactionDelTree.h"
#include "measures/RsUdal.h"
#include "plan/RsKp.h"
#include "plan/RsKpData.h"
#include "plan/kinds/KpObjParam.h"
#include "plan/kinds/KpTemplateItem.h"
#include "plan/overview/RsKpTab.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsSkupiny.h"

#include <iterator>
#include <type_traits>

namespace {

// The section flags of the measure chapters, in the order of the table.
constexpr const char* kSectionFlags[] = {
    "JeOpaList",    "JeSloList",   "JeSloOdp",     "JeUkoList", "JeUkoHarm", "JeSilyList", "JeSilyBil", "JeSilyHarm",
    "JeProstrList", "JeProstrBil", "JeProstrHarm", "JeOpaOdp",  "JeOpaPop",  "JeOpaUko",   "JeSloPop",  "JeSloUko",
};
// Entry i names the column bound to flag i, so a name added here without enlarging the member
// array, or the reverse, must not compile.
static_assert(std::size(kSectionFlags) == std::extent_v<decltype(CRsKpObj::m_strSectionFlags)>);

// "Log001" for the first of the numbered columns.
QString NumberedColumn(const char* prefix, size_t index)
{
    // Arrays count from 0 and columns from 1: index 14 gives 15, padded to "015", so
    // m_strLog[kLog015] is bound to Log015.
    return QLatin1String(prefix) + QString::number(index + 1).rightJustified(3, QLatin1Char('0'));
}

// A new chapter starts with these values in TabSirka and Int001 to Int003; SetParam overwrites all
// four when a settings block is applied.
constexpr long kDefaultTabSirka = 160;
constexpr long kDefaultInt001 = 60;
constexpr long kDefaultInt002 = 100;
constexpr long kDefaultInt003 = 2;
constexpr long kDeleteRowset = 100;

} // namespace

// Columns are bound by the address of their member, so a member that is renamed or moved must stay
// in step with its column name here. The names are those of the table and must not change with the
// code.
CRsKpObj::CRsKpObj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("KpObj"));
    SetParentColumn(&m_nKpObjVys, QStringLiteral("nKpObjVys"));
    SetOrderColumn(&m_nPorKpObj, QStringLiteral("PorKpObj"));
    SetWbsColumn(&m_strWbsKpObj, QStringLiteral("WbsKpObj"));
    AddKeyColumn(QStringLiteral("nKpObj"), &m_nKpObj);
    AddGuidColumn(QStringLiteral("gKpObj"), &m_gKpObj);
    AddColumn(QStringLiteral("nKpObjVys"), &m_nKpObjVys);
    AddColumn(QStringLiteral("nKp"), &m_nKp);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nTypuKrizStavu"), &m_nTypuKrizStavu);
    AddColumn(QStringLiteral("nTypuKpObj"), &m_nTypuKpObj);
    AddColumn(QStringLiteral("nTypuKpObj2"), &m_nTypuKpObj2);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("nSoub"), &m_nSoub);
    AddColumn(QStringLiteral("nSkupiny"), &m_nSkupiny);
    AddColumn(QStringLiteral("KodTypuKpObj"), &m_nKodTypuKpObj);
    AddColumn(QStringLiteral("KodTab"), &m_nKodTab);
    AddColumn(QStringLiteral("NazKpObj"), &m_strNazKpObj);
    AddColumn(QStringLiteral("NazZalozky"), &m_strNazZalozky);
    AddColumn(QStringLiteral("nDocPopKpOb"), &m_nDocPopKpOb);
    AddColumn(QStringLiteral("nDocPopKpObZa"), &m_nDocPopKpObZa);
    AddColumn(QStringLiteral("nDocKomentar"), &m_nDocKomentar);
    AddColumn(QStringLiteral("JeNovaSekce"), &m_strJeNovaSekce);
    AddColumn(QStringLiteral("PorKpObj"), &m_nPorKpObj);
    AddColumn(QStringLiteral("GidTemplKpObj"), &m_strGidTemplKpObj);
    AddColumn(QStringLiteral("GidUzlu"), &m_strGidUzlu);
    AddColumn(QStringLiteral("GidKpObj"), &m_strGidKpObj);
    AddColumn(QStringLiteral("WbsKpObj"), &m_strWbsKpObj);
    for (size_t i = 0; i < std::size(kSectionFlags); ++i)
        AddColumn(QLatin1String(kSectionFlags[i]), &m_strSectionFlags[i]);
    for (size_t i = 0; i < std::size(m_strLog); ++i)
        AddColumn(NumberedColumn("Log", i), &m_strLog[i]);
    for (size_t i = 0; i < std::size(m_strChar); ++i)
        AddColumn(NumberedColumn("Char", i), &m_strChar[i]);
    for (long* member : {&m_nInt001, &m_nInt002, &m_nInt003, &m_nInt004, &m_nInt005})
        AddColumn(NumberedColumn("Int", size_t(member - &m_nInt001)), member);
    for (size_t i = 0; i < std::size(m_strDes); ++i)
        AddColumn(NumberedColumn("Des", i), &m_strDes[i]);
    AddColumn(QStringLiteral("JeNazSkryt"), &m_strJeNazSkryt);
    AddColumn(QStringLiteral("KodSestavy"), &m_nKodSestavy);
    AddColumn(QStringLiteral("TabSirka"), &m_nTabSirka);
    AddColumn(QStringLiteral("JeSpojRadky"), &m_strJeSpojRadky);
    AddColumn(QStringLiteral("JeZahlaviSkryt"), &m_strJeZahlaviSkryt);
    AddColumn(QStringLiteral("JeZapatiSkryt"), &m_strJeZapatiSkryt);

    m_pSoub = AddLookup(&m_nSoub, QStringLiteral("nSoub"), std::make_unique<CRsSoub>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
    // The three texts are shown with the chapter wherever it is read.
    m_pDocPopKpOb = AddLookup(&m_nDocPopKpOb, QStringLiteral("nDocPopKpOb"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocPopKpObZa = AddLookup(&m_nDocPopKpObZa, QStringLiteral("nDocPopKpObZa"), std::make_unique<CRsDoc>(pDatabase));
    // CRsDoc serves three lookups of the same row. The second and third get a source name of their
    // own, so that their columns can be told from those of the first.
    m_pDocPopKpObZa->SetSourceName(QStringLiteral("DocZa"));
    m_pDocKomentar = AddLookup(&m_nDocKomentar, QStringLiteral("nDocKomentar"), std::make_unique<CRsDoc>(pDatabase));
    m_pDocKomentar->SetSourceName(QStringLiteral("Komentar"));
    for (CRsDoc* text : {m_pDocPopKpOb.get(), m_pDocPopKpObZa.get(), m_pDocKomentar.get()})
        text->SetUsed();
    // The indented title is no column of the table: it is derived from NazKpObj and filled by
    // OnRowChanged or CalculateFields, depending on the fetch mode.
    AddVariable(QStringLiteral("varNazKpObjTree"), &m_varNazKpObjTree, QStringLiteral("NazKpObj"));
    m_pKp = AddLookup(&m_nKp, QStringLiteral("nKp"), std::make_unique<CRsKp>(pDatabase));
    // GetLabel reads the document's name for a root chapter, so the document has to be read along
    // with the chapter.
    m_pKp->SetUsed();
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    m_pTypyKrizStavu =
        AddLookup(&m_nTypuKrizStavu, QStringLiteral("nTypuKrizStavu"), std::make_unique<CRsTypy>(pDatabase));
    // The three type lookups share one recordset class as well, and each has its own source name.
    m_pTypyKrizStavu->SetSourceName(QStringLiteral("TypyKrizStavu"));
    m_pTypyKpObj = AddLookup(&m_nTypuKpObj, QStringLiteral("nTypuKpObj"), std::make_unique<CRsTypy>(pDatabase));
    m_pTypyKpObj->SetSourceName(QStringLiteral("TypyKpObj"));
    m_pTypyKpObj2 = AddLookup(&m_nTypuKpObj2, QStringLiteral("nTypuKpObj2"), std::make_unique<CRsTypy>(pDatabase));
    m_pTypyKpObj2->SetSourceName(QStringLiteral("TypyKpObj2"));
    m_pSkupiny = AddLookup(&m_nSkupiny, QStringLiteral("nSkupiny"), std::make_unique<CRsSkupiny>(pDatabase));
}

CRsKpObj::~CRsKpObj() = default;

void CRsKpObj::FillKindMap(bool eventDocument)
{
    // Emptied first, so that a second call for the other sort of document replaces the kinds
    // instead of adding to them.
    m_kinds.clear();
    for (const SKpKind& kind : kKpKinds) {
        // A kind that is offered but not meant for events is listed for a plan document and left
        // out for an event document; one that is not offered is left out of both. The caption
        // comes from a chapter item created just for this call.
        if (kind.offered && (kind.forEvents || !eventDocument))
            m_kinds.insert(kind.code, QelCreateKpItem(kind.code)->GetCaption());
    }
}

void CRsKpObj::SetParam(const CKpObjParam& param)
{
    for (size_t i = 0; i < std::size(m_strSectionFlags); ++i)
        m_strSectionFlags[i] = param.m_strSectionFlags[i];
    for (size_t i = 0; i < std::size(m_strLog); ++i)
        m_strLog[i] = param.m_strLog[i];
    long* integers[] = {&m_nInt001, &m_nInt002, &m_nInt003, &m_nInt004, &m_nInt005};
    // The five integers are separate members here and an array in the block, so the pointers pair
    // them by position; the check fails the build if the block's count changes.
    static_assert(std::size(integers) == CKpObjParam::kIntCount);
    for (size_t i = 0; i < std::size(integers); ++i)
        *integers[i] = param.m_nInt[i];
    for (size_t i = 0; i < std::size(m_strDes); ++i)
        m_strDes[i] = param.m_strDes[i];
    m_strJeNazSkryt = param.m_strJeNazSkryt;
    m_nKodSestavy = param.m_nKodSestavy;
    m_nKodTab = param.m_nKodTab;
    m_strNazZalozky = param.m_strNazZalozky;
    m_nTabSirka = param.m_nTabSirka;
    m_strJeSpojRadky = param.m_strJeSpojRadky;
    m_strJeZahlaviSkryt = param.m_strJeZahlaviSkryt;
    m_strJeZapatiSkryt = param.m_strJeZapatiSkryt;
    m_strGidUzlu = param.m_strGidUzlu;
    m_strGidKpObj = param.m_strGidKpObj;
}

QString CRsKpObj::GetKindCaption(long code) const
{
    return m_kinds.value(code);
}

long CRsKpObj::FindKindByCaption(const QString& caption) const
{
    // The map is searched by value in ascending order of code, so of two equal captions the lower
    // code is returned.
    return m_kinds.key(caption, 0);
}

std::unique_ptr<CZyrRecordsetTransfer> CRsKpObj::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(
        *this, CRsBaseTransfer::SRules{.shared = {QStringLiteral("KpObj"), QStringLiteral("Zpr"), QStringLiteral("Obr"),
                                                  QStringLiteral("Skupiny")}});
}

QString CRsKpObj::GetLabel()
{
    QString label = m_strNazKpObj;
    // A chapter without a parent is the root, and its own title gives way to the document's name.
    if (!ZyrIsSetKey(m_nKpObjVys) && m_pKp)
        label = m_pKp->m_strNazKp;
    CQelParam* param = QelGetParam();
    // A row of the own node, or one without a node, gets no suffix. A chapter "A" of a node named
    // "B" becomes "A (Uzel: 'B')".
    if (param && ZyrIsSetKey(m_nUzlu) && m_nUzlu != param->GetOwnNode())
        label += QStringLiteral(" (Uzel: '") + param->GetNodeName(m_nUzlu) + QStringLiteral("')");
    return label;
}

void CRsKpObj::InitForDelete()
{
    CRsBase::InitForDelete();
    // In this mode the owned rows and the dependants below are not set up at all; the base class's
    // preparation still applies.
    if (IsOmKeyMode())
        return;
    // The file and the three texts belong to the chapter alone.
    for (CZyrRecordset* owned :
         std::initializer_list<CZyrRecordset*>{m_pSoub, m_pDocKomentar, m_pDocPopKpOb, m_pDocPopKpObZa}) {
        if (owned)
            owned->SetUsed();
    }
    // Both tables refer to the chapter through their nKpObj column, and their rows have no meaning
    // once it is gone.
    AddDeleteDependant<CRsKpData>(QStringLiteral("nKpObj"), QStringLiteral("KpData_nKpObj"));
    AddDeleteDependant<CRsKpTab>(QStringLiteral("nKpObj"), QStringLiteral("KpTab_nKpObj"));
}

bool CRsKpObj::BeforeDelete()
{
    // The base class decides first, so a refused deletion leaves the subchapters untouched. A
    // failure further down is thrown by DeleteSubtrees and does not come back as false.
    if (!CRsBase::BeforeDelete())
        return false;
    // Whatever road deletes a chapter, its subchapters go first: none may keep a parent that is gone.
    DeleteSubtrees(GetDatabase(), SqlKeyTerm(QStringLiteral("nKpObjVys"), QLatin1StringView(" = "), m_nKpObj));
    return true;
}

// Works in two passes: the keys of the matching chapters are collected and the recordset closed,
// and then each key gets its own tree deletion. Siblings with order 1, 2 and 3 are deleted as 3,
// 2, 1. A condition that matches nothing deletes nothing.
void CRsKpObj::DeleteSubtrees(CZyrDatabase* pDatabase, const QString& condition)
{
    CRsKpObj tops(pDatabase);
    tops.SetMultiFetch(kDeleteRowset, tops.GetKeyColumn());
    tops.InitializeWithoutLookups();
    tops.SetFilter(condition);
    // The last sibling first, so that no remaining sibling has to close a gap.
    tops.SetSort(QStringLiteral("PorKpObj DESC"));
    tops.OpenOrThrow();
    std::vector<long> keys;
    // Field 0 is the key, the column named in SetMultiFetch above.
    for (; !tops.IsEOF(); tops.MoveNextRow())
        keys.push_back(TextToLong(tops.GetFieldText(0, true, true)));
    tops.Close();
    for (const long key : keys) {
        // Handing over the running transaction makes the deletion a step of it, so it must be
        // called while a command is running.
        CZyrTransactionDelTree subtree(ZyrRecordsetClassOf<CRsKpObj>(), key, CZyrTransaction::Running());
        subtree.SetQuiet();
        // The first failure ends the loop by an exception and the remaining keys are not tried, so
        // the caller cannot mistake a partial deletion for success.
        if (!subtree.Execute())
            ZyrThrowDbError(subtree.GetErrorText());
    }
}

bool CRsKpObj::CheckPrj(long chapter, CZyrDatabase* pDatabase)
{
    // Serves both queries: as it stands for the data rows, which are read without joins, and with
    // the table name in front for the chapter, which is read together with its document and event.
    const QString condition = QStringLiteral("nKpObj = ") + QString::number(chapter);
    CRsKpData data(pDatabase, false);
    data.InitializeWithoutLookups();
    data.SetFilter(condition);
    if (!data.Open())
        return false;
    CRsKpObj chapters(pDatabase);
    chapters.Initialize();
    // The path runs from the chapter to its document and on to the event. Each level is
    // initialised before the next one is marked used, because initialising a recordset drops the
    // joins below it.
    chapters.m_pKp->Initialize();
    chapters.m_pKp->SetUsed();
    chapters.m_pKp->m_pUdal->Initialize();
    chapters.m_pKp->m_pUdal->SetUsed();
    chapters.SetFilter(QStringLiteral("KpObj.") + condition);
    if (!chapters.Open()) {
        data.Close();
        return false;
    }
    const auto close = [&] {
        data.Close();
        chapters.Close();
    };
    // Three cases are told apart here. Any data row means nothing is needed and gives true; no
    // data row and no chapter gives false; a chapter without data rows goes on to the insertion.
    // The flag is taken before close(), since the recordset cannot be asked afterwards.
    if (const bool hasData = !data.IsEOF(); hasData || chapters.IsEOF()) {
        close();
        return hasData;
    }
    try {
        data.AddNew();
        data.m_nKpObj = chapter;
        // A chapter without a document still gets its row, with the measure project left at the
        // NULL marker.
        data.m_nAnPrj = ZyrIsSetKey(chapters.m_nKp) && chapters.m_pKp->m_pUdal ? chapters.m_pKp->m_pUdal->m_nAnPrj
                                                                               : kPseudoNullLong;
        data.Update();
        close();
    } catch (const CDBException& e) {
        // Both recordsets are closed before the message is shown, so nothing stays open while the
        // user reads it. The result is false after success and failure alike, since the caller has
        // to refresh in both cases.
        close();
        ZyrShowMessage(EZyrMessage::Warning, QStringLiteral("[CRsKpObj::CheckPrj]:\n") + e.m_strError);
    }
    return false;
}

// Runs on the row about to be stored as a copy, so the members still hold the source's values
// until they are replaced here. A false return from any step abandons the copy.
bool CRsKpObj::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    if (ZyrIsSetKey(m_nDefaultKp))
        m_nKp = m_nDefaultKp;
    // Replaced without a condition: unless the caller names a parent, the default NULL marker
    // makes the copy a root chapter and does not keep the source's parent.
    m_nKpObjVys = m_nCopyKpObjVys;
    if (m_bCopyResetOrder)
        m_nPorKpObj = kPseudoNullLong;
    if (ZyrIsSetKey(m_nCopyZpr))
        m_nZpr = m_nCopyZpr;
    if (!m_strCopyNazKpObj.isEmpty())
        m_strNazKpObj = m_strCopyNazKpObj;
    // The copy owns a file and texts of its own.
    CRsSoub file(GetDatabase());
    // Without this the copy would keep the source's file key, and deleting either chapter would
    // take the file from the other, as InitForDelete counts it as owned.
    if (!ZyrCopyReferencedRow(file, m_nSoub))
        return false;
    // Pointers to the members are used so that the key handed over is the member itself and not a
    // copy of it.
    for (long* text : {&m_nDocPopKpOb, &m_nDocPopKpObZa, &m_nDocKomentar}) {
        CRsDoc document(GetDatabase());
        if (!ZyrCopyReferencedRow(document, *text))
            return false;
    }
    return true;
}

void CRsKpObj::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (ZyrIsSetKey(m_nDefaultKp))
        m_nKp = m_nDefaultKp;
    m_strJeNovaSekce = QStringLiteral("N");
    // Log015 is the landscape flag, so a new chapter does not start in landscape.
    m_strLog[kLog015] = QStringLiteral("N");
    m_nInt001 = kDefaultInt001;
    m_nInt002 = kDefaultInt002;
    m_nInt003 = kDefaultInt003;
    m_nTabSirka = kDefaultTabSirka;
    // Without global parameters the node identifier stays as the base class left it.
    if (CZyrParamGlobal* param = ZyrAppParamGlobal())
        m_strGidUzlu = param->GetOwnNodeGuid();
}

bool CRsKpObj::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // A chapter without a processor of its own is its document's.
    if ((m_nZpr == 0 || m_nZpr == kPseudoNullLong) && ZyrIsSetKey(m_nKp)) {
        CRsKp document(GetDatabase());
        // One field of the document is needed, so its lookups are not joined.
        document.InitializeWithoutLookups();
        document.SetKeyFilter(m_nKp);
        // A document that cannot be opened or found leaves the processor unset, and the chapter is
        // saved all the same.
        if (document.Open() && !document.IsEOF())
            m_nZpr = document.m_nZpr;
    }
    return true;
}

void CRsKpObj::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    // Cleared before the query runs, so that a result without rows does not go on showing the
    // title of the last one.
    m_varNazKpObjTree.clear();
}

void CRsKpObj::OnRowChanged()
{
    CRsBase::OnRowChanged();
    m_varNazKpObjTree.clear();
    // In bulk mode the title and number are taken from the fetched row by column name. For single
    // rows CalculateFields builds the same title from the members.
    if (IsEOF() || !IsMultiFetch())
        return;
    m_varNazKpObjTree = CRsOrgStrukt::TreeName(GetFieldTextByName(QStringLiteral("KpObj.NazKpObj")),
                                               GetFieldTextByName(QStringLiteral("KpObj.WbsKpObj")), kTitleIndent);
}

void CRsKpObj::CalculateFields()
{
    if (!IsMultiFetch())
        m_varNazKpObjTree = CRsOrgStrukt::TreeName(m_strNazKpObj, m_strWbsKpObj, kTitleIndent);
}
