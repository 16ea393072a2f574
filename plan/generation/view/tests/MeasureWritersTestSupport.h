#pragma once

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/util/ZyrFieldMemo.h"
#include "measures/forms/RsTxt.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Measures linked to chapter 70 (kind 43) and chapter 71 (kind 52), both below the root:
//   100 "Evakuace" (OP-1, catalogue sheet 200 "KL-1" with its five long texts, a stored description and a note)
//       with the steps 110 "Vyrozumění" (sheet 210 with a note naming "PČR") and 111 "Doprava" (no sheet);
//       step 110 has the sub-steps 120 "Svolání" and 121 "Odvoz";
//   101 "Ukrytí" without sheet and without steps.
// Chapter 70 links 101 at order 2 and 100 at order 1; chapter 71 the same. The node knows the abbreviations
// "HZS" (in the description), "PČR" (in the step's note) and "ZZS" (nowhere).
class MeasureWritersTest : public WrdKpTest
{
protected:
    void SetUp() override
    {
        WrdKpTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        for (const auto& [key, text] :
             std::initializer_list<std::pair<long, QString>>{{1, u"Odsun obyvatel za pomoci HZS"_s},
                                                             {2, u"Zákon 239/2000 Sb."_s},
                                                             {3, u"Autobusy"_s},
                                                             {4, u"Pitná voda"_s},
                                                             {5, u"Sraz u radnice"_s},
                                                             {6, u"Uzávěry řídí PČR"_s}})
            StoreText(key, text);
        Exec(u"INSERT INTO AnPrjRoz (nAnPrjRoz, gAnPrjRoz, nUzlu, IdeKatList, NazKatList, OblKatList, SchvalKatList, "
             "SuKatList, NcrsKatList, nTxtPopReal, nTxtNormy, nTxtSilyProstr, nTxtNdMd, nTxtPozn) VALUES "
             "(200, 'G-R-200', %1, 'KL-1', 'Evakuace obyvatel', '1.2', 'Hejtman', 'SU1', 'N-7', 1, 2, 3, 4, 5)"_s.arg(
                 own));
        Exec(u"INSERT INTO AnPrjRoz (nAnPrjRoz, gAnPrjRoz, nUzlu, NarizKatList, ProvadiKatList, SpolupKatList, "
             "StavKatList, nTxtPozn) VALUES (210, 'G-R-210', %1, 'Starosta', 'Obec', 'Policie', 'připraveno', 6)"_s.arg(
                 own));
        const long description = StoreDocument("{\\rtf1\\ansi Popis z dokumentu\\par}");
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, PoznAnPrj, Narizuje, Provadi, Spolupr, "
             "nAnPrjRoz, nDocAnPrjPop) VALUES "
             "(100, 'G-P-100', %1, 'OP-1', 'Evakuace', 'Pozor na děti', 'Hejtman', 'Krajský úřad', 'Obce', 200, %2), "
             "(101, 'G-P-101', %1, 'OP-2', 'Ukrytí', NULL, NULL, NULL, NULL, NULL, NULL), "
             "(110, 'G-P-110', %1, 'K-1', 'Vyrozumění', NULL, 'Velitel', 'Operátor', NULL, 210, NULL), "
             "(111, 'G-P-111', %1, 'K-2', 'Doprava', NULL, NULL, NULL, NULL, NULL, NULL), "
             "(120, 'G-P-120', %1, 'K-3', 'Svolání', 'Ráno', 'Starosta', 'Tajemník', 'Hasiči', NULL, %2), "
             "(121, 'G-P-121', %1, 'K-4', 'Odvoz', NULL, NULL, 'Dopravce', NULL, NULL, NULL)"_s.arg(own)
                 .arg(description));
        Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) "
             "VALUES (300, 'G-S-300', %1, 111, 100, 2, 1), (301, 'G-S-301', %1, 110, 100, 1, 1), "
             "(302, 'G-S-302', %1, 121, 110, 2, 1), (303, 'G-S-303', %1, 120, 110, 1, 1)"_s.arg(own));
        Exec(u"INSERT INTO Zkr (nZkr, gZkr, nUzlu, IdeZkr, NazZkr) VALUES (1, 'G-Z-1', %1, 'PČR', 'Policie'), "
             "(2, 'G-Z-2', %1, 'HZS', 'Hasiči'), (3, 'G-Z-3', %1, 'ZZS', 'Záchranka')"_s.arg(own));
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "JeNazSkryt, WbsKpObj) VALUES (70, 'G-KO-70', %1, 50, 30, 60, 4, 'Listy', 43, 'N', 'G.4'), "
             "(71, 'G-KO-71', %1, 50, 30, 60, 5, 'Karty', 52, 'N', 'G.5')"_s.arg(own));
        Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nAnPrj) VALUES "
             "(400, 'G-D-400', %1, 70, 2, 101), (401, 'G-D-401', %1, 70, 1, 100), "
             "(402, 'G-D-402', %1, 71, 2, 101), (403, 'G-D-403', %1, 71, 1, 100)"_s.arg(own));
    }

    void StoreText(long key, const QString& text)
    {
        CRsTxt row;
        row.InitializeWithoutLookups();
        ASSERT_TRUE(row.Open());
        row.AddNew();
        row.m_nTxt = key;
        _ZyrFieldStdStringToMemoLongBinary(text, row.m_DataTxt);
        ASSERT_TRUE(row.Update());
    }

    // Sets the chapter's options Log001 to Log003.
    void SetOptions(long chapter, const QString& log1, const QString& log2, const QString& log3)
    {
        Exec(u"UPDATE KpObj SET Log001 = '%1', Log002 = '%2', Log003 = '%3' WHERE nKpObj = %4"_s.arg(log1, log2, log3)
                 .arg(chapter));
    }

    // The preview of the chapter alone, on the test's clock.
    bool RunChapter(long chapter)
    {
        CTrWizWrdKp command(CRsKp().GetDatabase());
        command.SetMsWord(&m_word.word);
        command.SetPreviewMode(1);
        command.SetChapter(chapter);
        command.SetClock(&m_clock);
        const bool done = command.Execute();
        m_strError = command.GetErrorText();
        return done;
    }

    const CZyrDocModel& Model() { return m_word.word.GetDocuments().back()->model; }

    // Writes the chapter's data part on a command whose office object has no document: every call into it fails.
    QString WriteWithoutDocument(long key)
    {
        CRsKpObj chapter(CRsKp().GetDatabase());
        chapter.InitializeWithoutLookups();
        chapter.SetKeyFilter(key);
        EXPECT_TRUE(chapter.Open() && !chapter.IsEOF());
        CTrWizWrdKp command(CRsKp().GetDatabase());
        command.SetMsWord(&m_word.word);
        try {
            command.WriteChapterData(chapter);
        } catch (const CDBException& e) {
            return e.m_strError;
        }
        return QString();
    }

    // The tables of the document's body in order, and the section of each.
    std::vector<const CZyrDocTable*> Tables()
    {
        std::vector<const CZyrDocTable*> tables;
        m_tableSections.clear();
        for (size_t i = 0; i < Model().m_sections.size(); ++i)
            for (const CZyrDocBlock& block : Model().m_sections[i].body)
                if (const auto* table = std::get_if<CZyrDocTable>(&block)) {
                    tables.push_back(table);
                    m_tableSections.push_back(static_cast<int>(i));
                }
        return tables;
    }

    // Per row the borders of its cells as "top/left" in eighths of a point, "-" where the table's own applies.
    static std::vector<std::string> BordersOf(const CZyrDocTable& table)
    {
        const auto edge = [](const std::optional<int>& width) { return width ? QString::number(*width) : u"-"_s; };
        std::vector<std::string> rows;
        for (const CZyrDocRow& row : table.rows) {
            QStringList cells;
            for (const CZyrDocCell& cell : row.cells)
                cells << edge(cell.borders.nTop) + u'/' + edge(cell.borders.nLeft);
            rows.push_back(cells.join(u' ').toStdString());
        }
        return rows;
    }

    // Per row its cells as "texts width": the cell's paragraphs joined by '/', the width in centimetres to two
    // decimals; '^' marks the top of a merge over rows, 'v' a cell continuing it.
    static std::vector<std::string> RowsOf(const CZyrDocTable& table)
    {
        std::vector<std::string> rows;
        for (const CZyrDocRow& row : table.rows)
            rows.push_back(CellsOf(row).join(u" | "_s).toStdString());
        return rows;
    }
    static QStringList CellsOf(const CZyrDocRow& row)
    {
        QStringList cells;
        for (const CZyrDocCell& cell : row.cells) {
            QStringList texts;
            for (const CZyrDocParagraph& paragraph : cell.paragraphs)
                texts << paragraph.Text();
            QString view = texts.join(u'/');
            if (cell.eVerticalMerge == EZyrVerticalMerge::First)
                view += u'^';
            if (cell.eVerticalMerge == EZyrVerticalMerge::Continued)
                view += u'v';
            cells << view + u' ' + QString::number(cell.dWidth / kZyrPointsPerCm, 'f', 2);
        }
        return cells;
    }

    std::vector<int> m_tableSections;
    CFixedClock m_clock{QDateTime(QDate(2026, 3, 7), QTime(10, 0))};
};
