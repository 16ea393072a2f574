#pragma once

#include "framework/platform/db/Database.h"

#include <QString>
#include <functional>
#include <future>
#include <memory>

// Makes the cases' PostgreSQL databases one case ahead: a new database waits for two checkpoints of
// the whole cluster, and the next case's copy of the same template can wait for them while this
// case runs. A copy made ahead is a copy of a template nothing connects to, so it holds what a copy
// made when the case starts would hold; one that no case takes is dropped at the end of the run.
class CDatabaseCopier
{
public:
    static CDatabaseCopier& Instance();

    // A new database in the cluster of the maintenance connect string, a copy of the template
    // (empty: an empty database); with ahead, the next copy of the same template is begun.
    QString Copy(const QString& maintenanceConnect, const QString& templateName, bool ahead);
    // Runs the step on the cluster's maintenance connection once no copy is being made on it.
    void WithMaintenance(const QString& maintenanceConnect, const std::function<void(CDatabase&)>& step);
    // Hands the copy made ahead, which no case takes now, to the dropper; a failed copy throws.
    void Finish();

    ~CDatabaseCopier();
    CDatabaseCopier(const CDatabaseCopier&) = delete;
    CDatabaseCopier& operator=(const CDatabaseCopier&) = delete;

private:
    CDatabaseCopier() = default;
    CDatabase& Maintenance(const QString& maintenanceConnect);
    void Make(const QString& maintenanceConnect, const QString& templateName, const QString& database);
    QString NewName();

    std::unique_ptr<CDatabase> m_pMaintenance;
    QString m_maintenanceConnect;
    int m_nCopies = 0;
    // The copy being made ahead, while m_ahead is valid.
    std::future<void> m_ahead;
    QString m_aheadConnect;
    QString m_aheadTemplate;
    QString m_aheadDatabase;
};
