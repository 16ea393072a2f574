#pragma once

#include "exchange/testkit/ChosenWizard.h"
#include "exchange/transfer/TrWizPren.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "framework/office/ZyrMsExcel.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "sheets/view/base/ExcelExchange.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The authority's workbooks imported through the transfer command on the product's exchange;
// the workbooks handed over afterwards are kept.
class TpkvCodeListTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CTrWizPren::SetWorkbookExchange(&CExcelExchange::RunWorkbook);
        CZyrMsExcel::SetDefaultOpener([this](const QString& path) {
            m_opened << path;
            return true;
        });
        Seed();
    }
    // The rows a case starts from; a case may lay them again.
    virtual void Seed() {}
    void TearDown() override
    {
        CTrWizPren::SetWorkbookExchange({});
        CTrWizPren::SetSheetFactory({});
        CZyrMsExcel::SetDefaultOpener({});
        if (m_pShell)
            QelSetShellApp(m_pPreviousShell);
        for (const QString& path : m_opened) {
            if (path.startsWith(QDir::tempPath()))
                QFile::remove(path);
        }
        RegisterRecordsetTest::TearDown();
    }

    // The program runs as the edition of the text says from here on.
    void UseEdition(const QString& edition)
    {
        if (!m_pShell) {
            m_pShell = std::make_unique<CTestShellApp>();
            // Without a context of its own the shell answers with the product's, the own node's.
            m_pShell->m_pContext.reset();
            m_pPreviousShell = QelGetShellApp();
            QelSetShellApp(m_pShell.get());
        }
        m_pShell->m_pEdition = std::make_unique<CQelClientVersion>(edition);
    }

    // The messages the import of the file, in the import mode when one is given, showed.
    QStringList Import(const QString& file, int importMode = -1)
    {
        CTrWizPrenChoice choice;
        choice.direction = 1;
        choice.importFile = file;
        return Run(choice, importMode);
    }
    // The workbook export of the own node's sheet of the number; the messages it showed.
    QStringList Export(int sheet)
    {
        CTrWizPrenChoice choice;
        choice.direction = 0;
        choice.exportMode = 3;
        choice.excelNode = 1;
        choice.excelSheets.append(CTrWizPrenChoice::SExcelSheet{.number = sheet});
        return Run(choice, -1);
    }
    // The transfer command run as the choice says; the messages it showed.
    QStringList Run(const CTrWizPrenChoice& choice, int importMode)
    {
        Product().m_bCommandLine = false;
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_questions.clear();
        CTrWizPren::SetSheetFactory([choice](QObject*) { return std::make_unique<CChosenWizard>(choice); });
        m_opened.clear();
        CTrWizPren command;
        if (importMode >= 0)
            command.SetImportMode(importMode);
        command.Execute();
        return Product().m_messages.Texts() + Product().m_messages.m_questions;
    }

    // A sheet of the name: the header, then the rows.
    static void AddSheet(CZyrWorkbook& book, const QString& name, const QList<QStringList>& rows)
    {
        book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(name));
        CZyrWorksheet& sheet = *book.m_sheets.back();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            for (qsizetype i = 0; i < rows[r].size(); ++i)
                sheet.Enter(int(r) + 1, int(i) + 1, rows[r][i]);
        }
    }
    // A workbook of the one sheet, saved under the name.
    QString SavedSheet(const QString& sheetName, const QList<QStringList>& rows, const QString& name)
    {
        CZyrWorkbook book;
        AddSheet(book, sheetName, rows);
        return Saved(book, name);
    }
    QString Saved(const CZyrWorkbook& book, const QString& name)
    {
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(CZyrWorkbookXlsx::Write(book, path));
        return path;
    }
    // The first half of the file saved under the name: a workbook that cannot be opened.
    QString Truncated(const QString& file, const QString& name)
    {
        QFile whole(file);
        EXPECT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        const QString path = m_folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() / 2));
        return path;
    }
    // The workbook as LibreOffice saves it again in the format ("xlsx", "xls"); "native" keeps the file.
    QString Converted(const QString& file, const QString& format)
    {
        if (format == u"native")
            return file;
        QFile source(file);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<QByteArray> converted =
            CZyrOfficeConverter::Convert(source.readAll(), QStringLiteral("xlsx"), format, error);
        EXPECT_TRUE(converted) << error.toStdString();
        const QString path = m_folder.filePath(QStringLiteral("prevedeny.") + format);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(converted.value_or(QByteArray()));
        return path;
    }
    static const CZyrWorksheet* SheetOf(const CZyrWorkbook& book, const QString& name)
    {
        for (const auto& sheet : book.m_sheets) {
            if (sheet->m_strName == name)
                return sheet.get();
        }
        return nullptr;
    }

    QStringList m_opened;
    QTemporaryDir m_folder;
    std::unique_ptr<CTestShellApp> m_pShell;
    CQelShellApp* m_pPreviousShell = nullptr;
};
