/*
 * Surrounds a shell test with its process-wide objects: message service, shell application,
 * document manager and settings folder. TearDown takes the first three away again in the opposite
 * order, after the frames. The free functions serve tests that leave frames open or need real
 * processor tables.
 */
#include "app/tests/QelShellTestSupport.h"

#include "framework/data/database/ZyrTableDdl.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>

void ShellTest::SetUp()
{
    // QSettings objects made before this call keep their old path, so it comes first.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_profile.filePath(QStringLiteral("config")));
    m_dataApp.SetMessageService(&m_messages);
    QelSetShellApp(&m_app);
    ZyrSetDocManager(&m_manager);
}

void ShellTest::TearDown()
{
    // The frames go while the manager and the shell application are still installed.
    DeleteAllFrames();
    ZyrSetDocManager(nullptr);
    QelSetShellApp(nullptr);
    m_dataApp.SetMessageService(nullptr);
}

QStringList ShellTest::TakeBoxes()
{
    QStringList texts;
    for (const CScriptedMessages::Box& box : m_messages.m_boxes)
        texts << box.text;
    m_messages.m_boxes.clear();
    return texts;
}

void DeleteAllFrames()
{
    // Deleting one frame may destroy another; its QPointer then turns null, and deleting null does
    // nothing.
    std::vector<QPointer<QWidget>> frames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<CZyrFrameWnd*>(window))
            frames.emplace_back(window);
    }
    for (const QPointer<QWidget>& frame : frames)
        delete frame.data();
}

void CreateProcessorTables(CZyrDatabase& database, bool sqlite)
{
    const EZyrSqlDialect dialect = sqlite ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
    CRsOrg organisations(&database);
    organisations.InitializeWithoutLookups();
    database.ExecuteSQL(CreateTableStatement(organisations, dialect));
    CRsZpr processors(&database);
    processors.InitializeWithoutLookups();
    database.ExecuteSQL(CreateTableStatement(processors, dialect));
}
