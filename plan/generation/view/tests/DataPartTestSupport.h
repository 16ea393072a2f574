#pragma once

#include "plan/RsKpObj.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <memory>

// The data part of one chapter written by the command through its kind table, read back from the document.
class DataPartTest : public WrdKpTest
{
protected:
    // Chapters of these tests hang below the fixture's root chapter 60 of document 50.
    void AddChapter(long key, long kind, const QString& columns = QString(), const QString& values = QString())
    {
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "JeNazSkryt%1) VALUES (%2, 'G-KO-%2', %3, 50, 30, 60, %2, 'Kapitola %2', %4, 'N'%5)"_s
                 .arg(columns.isEmpty() ? QString() : u", "_s + columns)
                 .arg(key)
                 .arg(m_nOwnNode)
                 .arg(kind)
                 .arg(values.isEmpty() ? QString() : u", "_s + values));
    }

    // The command on a new empty document, as the chapter loop leaves it before a data part.
    CTrWizWrdKp& Command()
    {
        m_word.word.Quit();
        m_command = std::make_unique<CTrWizWrdKp>(CRsKp().GetDatabase());
        m_command->SetMsWord(&m_word.word);
        m_command->SetPreviewMode(1);
        m_command->NewEmptyDocument();
        return *m_command;
    }

    // Writes the chapter's data part into a new document and renders the document's body (Render); the error's
    // text after "!" when the part fails. The current chapter is checked to be gone afterwards either way.
    QString Write(long key)
    {
        CTrWizWrdKp& command = Command();
        CRsKpObj chapter(command.GetDatabase());
        chapter.InitializeWithoutLookups();
        chapter.SetKeyFilter(key);
        EXPECT_TRUE(chapter.Open());
        EXPECT_FALSE(chapter.IsEOF());
        QString error;
        try {
            command.WriteChapterData(chapter);
        } catch (const CDBException& e) {
            error = u"!"_s + e.m_strError;
        }
        EXPECT_EQ(command.GetChapterRecordset(), nullptr);
        return Render() + error;
    }

    // The body as text: a paragraph ends with "|", bold text stands between "*", italic between "_", a centred
    // paragraph starts with "^", a picture is "[P<percent of its natural width>]" with "#" for a frame; a table
    // is "[" rows "]", each row's cells separated by "¦" and ended by "/".
    QString Render()
    {
        QString text;
        if (m_word.word.GetDocuments().empty())
            return text;
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections) {
            for (const CZyrDocBlock& block : section.body) {
                if (const auto* paragraph = std::get_if<CZyrDocParagraph>(&block)) {
                    text += RenderParagraph(*paragraph) + u'|';
                    continue;
                }
                text += u'[';
                for (const CZyrDocRow& row : std::get<CZyrDocTable>(block).rows) {
                    QStringList cells;
                    for (const CZyrDocCell& cell : row.cells) {
                        QStringList paragraphs;
                        for (const CZyrDocParagraph& paragraph : cell.paragraphs)
                            paragraphs << RenderParagraph(paragraph);
                        cells << paragraphs.join(u'|');
                    }
                    text += cells.join(u"¦"_s) + u'/';
                }
                text += u']';
            }
        }
        return text;
    }

    static QString RenderParagraph(const CZyrDocParagraph& paragraph)
    {
        QString text = paragraph.format.nAlignment.value_or(0) == 1 ? u"^"_s : QString();
        bool bold = false;
        bool italic = false;
        QString run;
        const auto flush = [&] {
            if (run.isEmpty())
                return;
            const QString mark = bold ? u"*"_s : italic ? u"_"_s : QString();
            text += mark + run + mark;
            run.clear();
        };
        for (const CZyrDocInline& item : paragraph.inlines) {
            if (item.eKind == CZyrDocInline::EKind::Picture) {
                flush();
                const CZyrDocPicture& picture = *item.pPicture;
                text += u"[P"_s + QString::number(qRound(100.0 * double(picture.nCx) / double(picture.nNaturalCx))) +
                        (picture.nBorderEighths > 0 ? u"#"_s : QString()) + u']';
                continue;
            }
            if (item.eKind != CZyrDocInline::EKind::Text || item.strText.isEmpty())
                continue;
            const bool itemBold = item.format.bBold.value_or(false);
            const bool itemItalic = item.format.bItalic.value_or(false);
            if (itemBold != bold || itemItalic != italic) {
                flush();
                bold = itemBold;
                italic = itemItalic;
            }
            run += item.strText;
        }
        flush();
        return text;
    }

    std::unique_ptr<CTrWizWrdKp> m_command;
};
