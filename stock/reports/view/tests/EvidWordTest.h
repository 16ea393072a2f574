#pragma once

#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/testkit/PdfChecks.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/tests/support/TestTools.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/reports/view/TrEvidWrd2011.h"
#include "stock/reports/view/tests/WordPdfPages.h"

#include <QTemporaryDir>
#include <functional>

// The stock-document writer run on the test's own office object, and its document read back.
class EvidWordTest : public RegisterViewTest
{
protected:
    QString TypeKey(const QString& guid)
    {
        const QStringList keys = Rows(QStringLiteral("SELECT nTypu FROM Typy WHERE gTypu = '") + guid + u'\'');
        EXPECT_EQ(keys.size(), 1) << guid.toStdString();
        return keys.value(0);
    }

    // Runs the writer chosen by the setter (a fresh one unless given); false with the text shown.
    bool Write(const std::function<void(CTrEvidWrd2011&)>& choose, CTrEvidWrd2011* writer = nullptr)
    {
        CTrEvidWrd2011 own(static_cast<QObject*>(nullptr));
        CTrEvidWrd2011& command = writer ? *writer : own;
        command.SetMsWord(&m_word);
        choose(command);
        const bool ok = command.Execute();
        m_strError = command.GetErrorText();
        m_nSheets = command.GetSheetCount();
        return ok;
    }

    const CZyrDocModel& Model() { return m_word.GetActiveDocument().model; }

    QStringList Pages(const QString& name) { return WordPdfPages(Model(), m_folder.path(), name); }

    // Hands the active document to the checks, which convert it with others; its check gets the pages as Pages
    // gives them.
    void AddPages(CPdfChecks& checks, const QString& name, const std::function<void(const QStringList& pages)>& check)
    {
        const QString docx = m_folder.filePath(name + QStringLiteral(".docx"));
        EXPECT_TRUE(CZyrDocxWriter::Write(Model(), docx));
        checks.Add(ReadAll(docx), name, [check](QStringList pages) {
            for (QString& page : pages)
                page = page.simplified();
            check(pages);
        });
    }

    QTemporaryDir m_folder;
    CZyrMsWord m_word;
    QString m_strError;
    int m_nSheets = 0;
};

#define SKIP_WITHOUT_SUITE()                                                                                           \
    do {                                                                                                               \
        if (CZyrOfficeConverter::Program().isEmpty())                                                                  \
            ZYR_MISSING_TOOL("the office suite (soffice) is not installed");                                           \
    } while (false)

inline void ExpectIn(const QString& page, const QStringList& texts)
{
    for (const QString& text : texts)
        EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n in: " << page.toStdString();
}
