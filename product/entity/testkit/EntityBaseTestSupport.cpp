/*
 * Sets up a small world for the entity bases: an own node, another node and a table of three trial
 * rows, one of each node and one shared. The list and form classes are thin views over that table.
 * A test opens them through the fixture, which builds a frame, lets it adopt a document and has
 * the document open the view on a new recordset. The fixture keeps the frames, so a returned view
 * can be used until the test is torn down.
 */
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "product/entity/QelEntityCaptions.h"

#include <QApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

// The trial table itself is created from this column description, so a column added here also
// appears in the database.
CRsZkousky::CRsZkousky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(u"Zkousky"_s);
    AddKeyColumn(u"nZkousky"_s, &m_nZkousky);
    AddColumn(u"NazZkousky"_s, &m_strNazZkousky, 50);
}

CZkouskyList::CZkouskyList(bool bAllNodes, bool bNodeScoped) : m_bNodeScopedList(bNodeScoped)
{
    // The flags and template ids are set in the constructor, before a document opens the list.
    SetAllNodes(bAllNodes);
    SetDetailTemplateId(kFormTemplate);
    SetNewTemplateId(kFormTemplate);
}

void CZkouskyList::DefineColumns()
{
    CBaseList::DefineColumns();
    AddColumn(u"Zkousky.NazZkousky"_s, kCapNazZkousky, kColumnLeft, 120);
}

bool CZkouskyList::AcceptRecordset(CZyrRecordset* pSet)
{
    // Set before the base takes the recordset, so the base already works with the flag the test
    // asked for.
    SetNodeScoped(m_bNodeScopedList);
    return CEntityList::AcceptRecordset(pSet);
}

void EntityBaseTest::SetUp()
{
    SeededEntityTest::SetUp();
    QelRegisterEntityCaptions();
    // The static makes the captions register once per process, however many tests run this method.
    [[maybe_unused]] static const bool captions = (ZyrAddStrings({{CZkouskyList::kCapNazZkousky, u"Název"_s}}), true);
    if (IsSkipped() || HasFatalFailure())
        return;
    // User settings in INI format go to the test's temporary folder, so a run neither reads nor
    // changes the real profile.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_profile.filePath(u"config"_s));
    // The shell's own context stays out: the entity bases find the product's through the core.
    m_shell.m_pContext.reset();
    QelSetShellApp(&m_shell);
    ASSERT_NE(QelGetParam(), nullptr);
    const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    CRsUzle nodes;
    // The system record knows this installation by GUID; the node table turns that into the number
    // the rows carry.
    m_nOwnNode = nodes.GetNodeIdByGid(Product().GetCore()->GetSysRecordset()->GetValue(CRsZyrSys::kNodeGuid));
    ASSERT_GT(m_nOwnNode, 0);
    // An own node 1 makes the other one 11, so the two always differ.
    m_nOtherNode = m_nOwnNode + 10;
    Db().ExecuteSQL(u"UPDATE Uzle SET NazUzlu = 'Vlastní uzel', KodUrceniTpkv = 0 WHERE nUzlu = %1"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(
        u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, KodUrceniTpkv) VALUES (%1, '{cizi}', 'Cizí uzel', 2)"_s.arg(
            m_nOtherNode));
    // The statement is built for the dialect of the database the test runs on, as the column types
    // may differ.
    Db().ExecuteSQL(CreateTableStatement(CRsZkousky(), dialect));
    Db().ExecuteSQL(u"INSERT INTO Zkousky (nZkousky, NazZkousky, nUzlu) VALUES (1, 'vlastní', %1), (2, 'cizí', %2), "
                    "(3, 'sdílený', NULL)"_s.arg(m_nOwnNode)
                        .arg(m_nOtherNode));
    // Loaded last, so that the own node and the caches are read from the rows written above.
    Param().LoadOwnNode();
    Param().LoadCaches();
}

void EntityBaseTest::TearDown()
{
    // The frames go first, while the shell and the database their views work with are still there.
    m_frames.clear();
    QelSetShellApp(nullptr);
    SeededEntityTest::TearDown();
}

CZkouskyList* EntityBaseTest::OpenList(bool bAllNodes, bool bNodeScoped, const CZyrParamCreate& request)
{
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kListFrame));
    // The frame takes over the document; the raw pointer is kept just to open the view.
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, CZkouskyList::kTemplate));
    auto* list = new CZkouskyList(bAllNodes, bNodeScoped);
    frame->resize(640, 400);
    frame->show();
    EXPECT_TRUE(document->OpenListView(list, frame.get(), std::make_unique<CRsZkousky>()));
    // Events already posted are handled before the test looks at the list.
    QApplication::processEvents();
    return list;
}

CZkouskyForm* EntityBaseTest::OpenForm(const QString& filter)
{
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
    CZyrParamCreate request;
    request.m_strFilter = filter;
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, CZkouskyList::kFormTemplate));
    auto* form = new CZkouskyForm;
    frame->resize(480, 320);
    frame->show();
    EXPECT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CRsZkousky>()));
    return form;
}

// Sorted, so the list's own order does not matter. With the node, a row reads "cizí|Cizí uzel";
// the node column is read only when asked for, since a list may lack it.
QStringList EntityBaseTest::Names(CZkouskyList* list, bool withNode)
{
    const int name = list->FindColumn(u"Zkousky.NazZkousky"_s);
    const int node = list->FindColumn(u"NazUzlu"_s);
    QStringList names;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        QString text = list->GetCellText(row, name);
        if (withNode)
            text += u'|' + list->GetCellText(row, node);
        names << text;
    }
    names.sort();
    return names;
}
