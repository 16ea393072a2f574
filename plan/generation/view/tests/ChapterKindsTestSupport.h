#pragma once

#include "plan/RsKpObj.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <variant>

// Chapter 61 "Úvod" of the document fixture without its comment, previewed alone as a chapter of the kind and
// switches a case sets; the document read back as text: paragraphs ended by "|", a heading as "#level text", a table
// as "{cell;cell/cell;cell}" with the paragraphs of a cell joined by "¶".
class ChapterKindsTest : public WrdKpTest
{
protected:
    static constexpr long kChapter = 61;

    void SetUp() override
    {
        WrdKpTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_own = QString::number(m_nOwnNode);
        Exec(u"UPDATE KpObj SET nDocKomentar = NULL WHERE nKpObj = 61"_s);
    }

    // The chapter becomes the kind with the assignments given ("Log001 = 'A', Int001 = 2").
    void SetChapter(long kind, const QString& assignments = QString())
    {
        Exec(u"UPDATE KpObj SET KodTypuKpObj = %1, Log001 = NULL, Log002 = NULL, Log003 = NULL, Log004 = NULL, "
             "Log005 = NULL, Log006 = NULL, Log007 = NULL, Log008 = NULL, Log009 = NULL, Char001 = NULL, "
             "Int001 = NULL, Int003 = NULL, Des001 = NULL, Des002 = NULL, Des003 = NULL, Des004 = NULL, "
             "nSkupiny = NULL, TabSirka = NULL, nZpr = 30 WHERE nKpObj = 61"_s.arg(kind));
        if (!assignments.isEmpty())
            Exec(u"UPDATE KpObj SET "_s + assignments + u" WHERE nKpObj = 61"_s);
    }

    // Previews the chapter; the document as text, or the error.
    QString Write()
    {
        m_word.word.Quit();
        if (!Run(1, kChapter))
            return u"ERROR "_s + m_strError;
        return Dump();
    }

    // The error that a generator raises when the office program fails: here it has no document to write to.
    QString FailureOf(const std::function<void(CTrWizWrdKp&, CRsKpObj&)>& write)
    {
        m_word.word.Quit();
        CTrWizWrdKp command(CRsKp().GetDatabase());
        command.SetMsWord(&m_word.word);
        CRsKpObj chapter(command.GetDatabase());
        chapter.InitializeWithoutLookups();
        chapter.SetKeyFilter(kChapter);
        if (!chapter.Open() || chapter.IsEOF())
            return u"no chapter"_s;
        try {
            write(command, chapter);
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
        return paragraphs.join(u'¶');
    }

    static QString TableText(const CZyrDocTable& table)
    {
        QStringList rows;
        for (const CZyrDocRow& row : table.rows) {
            QStringList cells;
            for (const CZyrDocCell& cell : row.cells)
                cells << CellText(cell);
            rows << cells.join(u';');
        }
        return u'{' + rows.join(u'/') + u'}';
    }

    QString Dump()
    {
        QString text;
        const QString prefix = QString::fromUtf8(kZyrStyleHeadingPrefix);
        for (const CZyrDocSection& section : Document().m_sections) {
            for (const CZyrDocBlock& block : section.body) {
                if (const auto* table = std::get_if<CZyrDocTable>(&block)) {
                    text += TableText(*table);
                    continue;
                }
                const auto& paragraph = std::get<CZyrDocParagraph>(block);
                if (paragraph.strStyle.startsWith(prefix))
                    text += u'#' + paragraph.strStyle.mid(prefix.size()) + u' ';
                text += paragraph.Text() + u'|';
            }
        }
        return text;
    }

    const CZyrDocModel& Document() { return m_word.word.GetActiveDocument().model; }

    // The tables of the document in their order.
    std::vector<const CZyrDocTable*> Tables()
    {
        std::vector<const CZyrDocTable*> tables;
        for (const CZyrDocSection& section : Document().m_sections)
            for (const CZyrDocBlock& block : section.body)
                if (const auto* table = std::get_if<CZyrDocTable>(&block))
                    tables.push_back(table);
        return tables;
    }

    QString m_own;
};
