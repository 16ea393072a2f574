#pragma once

#include "framework/data/ZyrCore.h"

class CZyrLoginDialog;
class CZyrProgressCallback;

// The progress window of the seeding run: over the active window, nothing shown on a
// command-line run.
std::unique_ptr<CZyrProgressCallback> QelSeedProgress(const QString& caption);

// The product's core: the product database object, system values and global context, the
// logged-in user's name and the login dialog, each created on first request.
class CQelCore : public CZyrCore
{
public:
    explicit CQelCore(const QString& settingsPath);
    ~CQelCore() override;

    // The login name of the application's user; empty without one.
    QString GetUserName() const override;
    QString GetProductName() const override;
    CZyrLoginDialog* GetLoginDialog();

protected:
    // The program's embedded database in the user's data folder.
    QString GetEmbeddedDatabase() const override;
    std::unique_ptr<CZyrDatabase> CreateDatabase() override;
    std::unique_ptr<CRsZyrSys> CreateSysRecordset(CZyrDatabase* database) override;
    std::unique_ptr<CZyrParamGlobal> CreateParamGlobal() override;
    virtual std::unique_ptr<CZyrLoginDialog> CreateLoginDialog();

private:
    std::unique_ptr<CZyrLoginDialog> m_pLoginDialog;
};

// The core of this program.
class CQelZyrCore : public CQelCore
{
public:
    using CQelCore::CQelCore;

    QString GetProductName() const override;

protected:
    std::unique_ptr<CZyrParamGlobal> CreateParamGlobal() override;
    std::unique_ptr<CZyrLoginDialog> CreateLoginDialog() override;
};
