/*
 * Supplies the product's own classes to the framework core through overridden factory methods, and
 * the program's core replaces some of them once more. The objects are made behind base-class
 * pointers, so a caller that needs the product's database class has to cast, as
 * CQelDocManager::CreateNode does.
 */
#include "app/QelCore.h"

#include "app/RsZyrSysQel.h"
#include "app/ZyrLoginDialog.h"
#include "app/seed/QelDb.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/ProgramPath.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "product/core/QelParam.h"

#include <QDir>
#include <QFileInfo>

CQelCore::CQelCore(const QString& settingsPath) : CZyrCore(settingsPath) {}

// Defined here because the header only declares CZyrLoginDialog, and unique_ptr needs the complete
// type to delete it.
CQelCore::~CQelCore() = default;

QString CQelCore::GetUserName() const
{
    const CZyrUser* user = ZyrGetUser();
    return user ? user->GetName() : QString();
}

QString CQelCore::GetEmbeddedDatabase() const
{
    const QString folder = XdgUserFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    // The folder is created before the path is handed out; mkpath also succeeds when it already
    // exists. The file is named after the program, so a program path "/opt/x/client" gives the
    // name "client".
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QFileInfo(ProgramPathWithoutExtension()).fileName();
}

QString CQelCore::GetProductName() const
{
    return QStringLiteral("Qel");
}

CZyrLoginDialog* CQelCore::GetLoginDialog()
{
    // The factory is virtual, so a CQelZyrCore gets its own dialog here. The core keeps ownership
    // and returns the same dialog each time.
    if (!m_pLoginDialog)
        m_pLoginDialog = CreateLoginDialog();
    return m_pLoginDialog.get();
}

std::unique_ptr<CZyrProgressCallback> QelSeedProgress(const QString& caption)
{
    auto progress = std::make_unique<CZyrProgressStatus>(caption);
    // Null tells the caller that there is no progress window to report to.
    if (!progress->Create())
        return nullptr;
    return progress;
}

std::unique_ptr<CZyrDatabase> CQelCore::CreateDatabase()
{
    auto database = std::make_unique<CQelDb>();
    database->SetProgressFactory(QelSeedProgress);
    return database;
}

std::unique_ptr<CRsZyrSys> CQelCore::CreateSysRecordset(CZyrDatabase* database)
{
    return std::make_unique<CRsZyrSysQel>(database);
}

std::unique_ptr<CZyrParamGlobal> CQelCore::CreateParamGlobal()
{
    return std::make_unique<CQelParam>();
}

std::unique_ptr<CZyrLoginDialog> CQelCore::CreateLoginDialog()
{
    return std::make_unique<CQelLoginDialog>();
}

QString CQelZyrCore::GetProductName() const
{
    return QStringLiteral("QelZyr");
}

std::unique_ptr<CZyrParamGlobal> CQelZyrCore::CreateParamGlobal()
{
    return std::make_unique<CQelZyrParam>();
}

std::unique_ptr<CZyrLoginDialog> CQelZyrCore::CreateLoginDialog()
{
    return std::make_unique<CQelZyrLoginDialog>();
}
