#pragma once

#include "framework/util/ZyrProgressCallback.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/ruian/view/TrRuianImport.h"

#include <QFile>
#include <QTemporaryDir>

// The progress window of an import under test: nothing shown; Cancel pressed at the step asked
// for (never at 0).
class CRuianTestProgress : public CZyrProgressCallback
{
public:
    explicit CRuianTestProgress(int cancelAt = 0) : m_nCancelAt(cancelAt) {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return 0; }
    void SetText(const QString&) override {}
    bool TakeCancel() override { return ++m_nSteps == m_nCancelAt; }
    void SetCancelShown(bool) override {}

private:
    int m_nCancelAt;
    int m_nSteps = 0;
};

// An import run on the seeded product database over the files of a temporary folder.
class RuianImportTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_dir.isValid());
    }
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString Folder() const { return m_dir.path() + u'/'; }
    // Runs the command with the test's progress window; what it showed in m_shown.
    bool Run(CTrRuianImport& command, int cancelAt = 0)
    {
        command.SetProgressFactory(
            [cancelAt](const QString&, QObject*) { return std::make_unique<CRuianTestProgress>(cancelAt); });
        Product().m_messages.m_messages.clear();
        const bool ok = command.Execute();
        m_shown = Product().m_messages.Texts();
        return ok;
    }
    // The same with the wizard answering the folder.
    bool RunOn(CTrRuianImport& command, const QString& folder, int cancelAt = 0)
    {
        command.SetWizard([folder](QString& chosen) {
            chosen = folder;
            return true;
        });
        return Run(command, cancelAt);
    }

    QTemporaryDir m_dir;
    QStringList m_shown;
};
