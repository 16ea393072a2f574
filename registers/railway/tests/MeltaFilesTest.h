#pragma once

#include "framework/platform/values/Cp1250.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/TrWizPrenMelta.h"

#include <QFile>
#include <QTemporaryDir>

// The exchange files of a transfer in a folder of the test's own, beside three traffic points of
// the own node (the third with a point part shorter than its width).
class MeltaFilesTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_folder.isValid());
        Exec(QStringLiteral("INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, NazDopravny, KodSpravy, "
                            "IdeDopravny, KodObvodu) VALUES (10, 'G-D-10', 1, 'Kolín', '11', '540102', '03'), "
                            "(11, 'G-D-11', 1, 'Pečky', '12', '540203', '04'), "
                            "(12, 'G-D-12', 1, 'Žleby', '13', '77', '05')"));
    }
    // Runs the transfer on the files "vlaky.*" with the period from the start date.
    bool Run(int transfer, const QDate& start = QDate(2026, 3, 5))
    {
        Product().m_messages.m_messages.clear();
        CTrWizPrenMelta command;
        command.SetTransfer(transfer, m_folder.filePath(QStringLiteral("vlaky")), start);
        return command.Execute();
    }
    QString Path(const char* extension) const
    {
        return m_folder.filePath(QStringLiteral("vlaky") + QLatin1String(extension));
    }
    // The file's text; "<none>" when there is no file.
    QString File(const char* extension) const
    {
        QFile file(Path(extension));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<none>");
        return Cp1250::Decode(file.readAll());
    }
    void Write(const char* extension, const QString& text) { WriteBytes(extension, Cp1250::Encode(text)); }
    void WriteBytes(const char* extension, const QByteArray& bytes)
    {
        QFile file(Path(extension));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QStringList Messages() { return Product().m_messages.Texts(); }

    QTemporaryDir m_folder;
};
