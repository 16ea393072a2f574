#pragma once

#include "framework/util/ZyrFieldMemo.h"
#include "measures/forms/RsTxt.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <variant>

// The chapter writers' fixture: chapters below the root 60 of document 50, long texts, and what the writers left in
// the document: its tables as rows of cells, a cell's paragraphs joined by "/", and its text.
class KwTest : public WrdKpTest
{
protected:
    // Chapter under the root with the kind and the settings (an SQL assignment list, may be empty).
    void AddChapter(long key, long kind, const QString& settings = QString())
    {
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "JeNazSkryt, WbsKpObj) VALUES (%1, 'G-KO-%1', %2, 50, 30, 60, %1, 'Kapitola %1', %3, 'N', 'G.%1')"_s
                 .arg(key)
                 .arg(m_nOwnNode)
                 .arg(kind));
        if (!settings.isEmpty())
            Exec(u"UPDATE KpObj SET %1 WHERE nKpObj = %2"_s.arg(settings).arg(key));
    }

    long StoreText(const QString& text)
    {
        CRsTxt row;
        EXPECT_TRUE(row.Open());
        row.AddNew();
        _ZyrFieldStdStringToMemoLongBinary(text, row.m_DataTxt);
        row.SetFieldDirty(&row.m_DataTxt);
        EXPECT_TRUE(row.Update());
        return row.GetKey();
    }

    // Writes the chapter as its preview does; the test fails when the run does.
    void Preview(long chapter)
    {
        m_word.word.Quit();
        ASSERT_TRUE(Run(1, chapter)) << m_strError.toStdString();
    }

    // The chapter's data part written by the dispatch into an office object without a document: every call into it
    // fails, and the text of the error that ended the chapter is returned.
    QString FailingWrite(long chapter)
    {
        m_word.word.Quit();
        m_word.word.Start(false);
        CTrWizWrdKp command(CRsKp().GetDatabase());
        command.SetMsWord(&m_word.word);
        CRsKpObj row(command.GetDatabase());
        row.InitializeWithoutLookups();
        row.SetKeyFilter(chapter);
        EXPECT_TRUE(row.Open());
        try {
            command.WriteChapterData(row);
        } catch (const CDBException& e) {
            return e.m_strError;
        }
        return QString();
    }

    static QString CellText(const CZyrDocCell& cell)
    {
        QStringList paragraphs;
        for (const CZyrDocParagraph& paragraph : cell.paragraphs)
            paragraphs << paragraph.Text();
        return paragraphs.join(u'/');
    }

    std::vector<const CZyrDocTable*> Tables()
    {
        std::vector<const CZyrDocTable*> tables;
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections)
            for (const CZyrDocBlock& block : section.body)
                if (const auto* table = std::get_if<CZyrDocTable>(&block))
                    tables.push_back(table);
        return tables;
    }

    // Each row's cells joined by "|".
    static QStringList Rows(const CZyrDocTable& table)
    {
        QStringList rows;
        for (const CZyrDocRow& row : table.rows) {
            QStringList cells;
            for (const CZyrDocCell& cell : row.cells)
                cells << CellText(cell);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // The widths of the row's cells in the table's unit, thousandths of a centimetre.
    static std::vector<int> Widths(const CZyrDocRow& row)
    {
        std::vector<int> widths;
        for (const CZyrDocCell& cell : row.cells)
            widths.push_back(qRound(CZyrMsWord::PointsToCentimeters(cell.dWidth) * 1000));
        return widths;
    }

    int SectionCount() { return static_cast<int>(m_word.word.GetActiveDocument().model.m_sections.size()); }
};
