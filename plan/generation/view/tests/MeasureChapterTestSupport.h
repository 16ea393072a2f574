/*
 * Fills the test database with one fully planned measure, one bare measure and three chapters that
 * present them, then turns the written document into plain values a test can compare. SetUp
 * inserts the rows on top of the base fixture's plan, SetChapter adjusts a chapter's columns
 * before a run, and Tables and Outline read the active document afterwards. The computed plan is
 * inserted as ready figures, so they have to agree with the tasks and amounts by hand. Database
 * messages go to a recorder owned by the fixture from SetUp until TearDown.
 */
#pragma once

#include "framework/data/ZyrDataApp.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/document/ZyrDocContent.h"
#include "measures/RsAnPrj.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <cmath>
#include <vector>

// A measure "Evakuace obyvatel" (100, "OP1") of function "Velitel" (unit "Operační středisko" of "HZS kraje") and
// person Ing. Jan Novák, with a description and a computed plan; its procedures in outline order: 101 "Svoz osob"
// (level 1, function only) with 102 "Nakládka" (level 2), then 103 "Ubytování" (level 1). One task each:
//   120 "Vyhlásit" (measure): force Z2 "Policie" (no group) 2;
//   121 "Přistavit" (101): force Z1 "Hasiči" (group "Technická skupina") 3, means Z3 "Autobus" (a need kind) 2;
//   122 "Naložit" (102): force Z1 4, means Z4 "Nafta" (a consumption kind) 50;
//   123 "Ubytovat" (103): force Z2 5.
// A second measure "Varování" (110, "OP2") has neither function, person, tasks nor plan. Chapter 70 (kind 15) links
// both, chapter 72 (kind 34) links 100 then 110; chapter 71 is of kind 42 over the typical measures of the own node.
class MeasureChapterTest : public WrdKpTest
{
protected:
    // The INSERT statements in SetUp spell these keys as literals, so a changed number has to be
    // changed there too.
    static constexpr long kPartsChapter = 70;
    static constexpr long kNsrkChapter = 71;
    static constexpr long kReportChapter = 72;

    void SetUp() override
    {
        WrdKpTest::SetUp();
        // A skip or a failed assertion in the base SetUp only leaves that function, so control
        // comes back here. Without this check the inserts would run without the base data they
        // refer to.
        if (IsSkipped() || HasFatalFailure())
            return;
        CZyrDataApp::Current()->SetMessageService(&m_messages);
        // The key is kept as text because the arg overload taking several strings fills all their
        // markers in one pass.
        const QString own = QString::number(m_nOwnNode);
        const QString measureKind = TypeKeyText(CRsAnPrj::kMeasureGuid);
        const QString procedureKind = TypeKeyText(CRsAnPrj::kProcedureGuid);
        const QString needKind = TypeKeyText(u"E6567580-B324-44CA-9576-D342DC7797AA"_s);
        const QString usedUpKind = TypeKeyText(u"BCEFCD74-03C7-4297-92D5-C8DA7A406F01"_s);
        // Only measure 100 refers to this document; the other AnPrj rows leave nDocAnPrjPop NULL.
        const long description = StoreDocument("{\\rtf1\\ansi Popis evakuace\\par}");
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, TitulPred, Jmeno, Prijmeni) VALUES "
             "(200, 'G-OS-200', %1, 'Ing.', 'Jan', 'Novák')"_s.arg(own));
        // From here on, rows are inserted before the rows that refer to them: the organization,
        // then its unit, then the function in that unit. Keep that order when adding data.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-O-11', %1, 'HZS kraje')"_s.arg(own));
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
             "(220, 'G-OS-220', %1, 11, 'Operační středisko')"_s.arg(own));
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
             "(230, 'G-F-230', %1, 220, 'Velitel')"_s.arg(own));
        Exec(u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes) VALUES (240, 'G-R-240', %1, 'Řešitel')"_s.arg(own));
        QStringList nodes;
        // Ten nodes give each of the five AnPrj rows a start and an end of its own: 1 and 2 for
        // measure 100, up to 9 and 10 for measure 110.
        for (int n = 1; n <= 10; ++n)
            nodes << u"(%1, 'G-AU-%1', %2)"_s.arg(n).arg(own);
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES "_s + nodes.join(u", "_s));
        // The first arg call replaces %1 to %3 together and leaves %4, which the second call fills
        // with the numeric document key.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, "
             "nFunkce, nOsoby, nDocAnPrjPop, DatZac, KodReseni, JeAutAkt) VALUES "
             "(100, 'G-AP-100', %1, %2, 'OP1', 'Evakuace obyvatel', 1, 2, 230, 200, %4, {ts '2026-03-01 08:00:00'}, "
             "NULL, 'N'), "
             "(101, 'G-AP-101', %1, %3, 'PS1', 'Svoz osob', 3, 4, 230, NULL, NULL, NULL, NULL, 'N'), "
             "(102, 'G-AP-102', %1, %3, 'PS2', 'Nakládka', 5, 6, NULL, NULL, NULL, NULL, NULL, 'N'), "
             "(103, 'G-AP-103', %1, %3, 'PS3', 'Ubytování', 7, 8, NULL, NULL, NULL, NULL, NULL, 'N'), "
             "(110, 'G-AP-110', %1, %2, 'OP2', 'Varování', 9, 10, NULL, NULL, NULL, NULL, NULL, 'N')"_s
                 .arg(own, measureKind, procedureKind)
                 .arg(description));
        // Each task spans the two nodes of the AnPrj row it belongs to, for example 3 to 4 for
        // task 121 in procedure 101.
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, KodHrany, IdeAnHrany, "
             "NazAnHrany, PorPrjHrany, KodUkolu, KodStavu) VALUES "
             "(120, 'G-H-120', %1, 100, 1, 2, 0, 'U1', 'Vyhlásit', 1, 0, 0), "
             "(121, 'G-H-121', %1, 101, 3, 4, 0, 'U2', 'Přistavit', 1, 0, 0), "
             "(122, 'G-H-122', %1, 102, 5, 6, 0, 'U3', 'Naložit', 1, 0, 0), "
             "(123, 'G-H-123', %1, 103, 7, 8, 0, 'U4', 'Ubytovat', 1, 0, 0)"_s.arg(own));
        Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, NazSkupiny) VALUES "
             "(140, 'G-SK-140', %1, 'Technická skupina')"_s.arg(own));
        Exec(
            u"INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ) VALUES (7, 'G-MJ-7', 'ks', 'kus'), (8, 'G-MJ-8', 'l', 'litr')"_s);
        // The names here are longer than those of the AnZdroje rows below ("Autobus městský"
        // against "Autobus"), so the text in a cell shows which of the two tables it came from.
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ, nTypuProstr) VALUES "
             "(150, 'G-PR-150', %1, 'Autobus městský', 7, %2), (151, 'G-PR-151', %1, 'Nafta motorová', 8, %3)"_s.arg(
                 own, needKind, usedUpKind));
        // KodTypu is 0 for the two forces and 1 for the two means, and only the means point to a
        // Prostr row. Z1 has every assignment filled in and Z2 has none, which covers both full
        // and empty cells.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, IdeAnZdroje, NazAnZdroje, KodTypu, nProstr, nOrg, "
             "nOrgStrukt, nFunkce, nOsoby, nSkupiny) VALUES "
             "(130, 'G-Z-130', %1, 'Z1', 'Hasiči', 0, NULL, 11, 220, 230, 200, 140), "
             "(131, 'G-Z-131', %1, 'Z2', 'Policie', 0, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(132, 'G-Z-132', %1, 'Z3', 'Autobus', 1, 150, NULL, NULL, NULL, NULL, NULL), "
             "(133, 'G-Z-133', %1, 'Z4', 'Nafta', 1, 151, NULL, NULL, NULL, NULL, NULL)"_s.arg(own));
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, KodAnHranyPoz, Mno) "
             "VALUES (160, 'G-P-160', %1, 120, 131, 1, 2), (161, 'G-P-161', %1, 121, 130, 1, 3), "
             "(162, 'G-P-162', %1, 121, 132, 1, 2), (163, 'G-P-163', %1, 122, 130, 1, 4), "
             "(164, 'G-P-164', %1, 122, 133, 1, 50), (165, 'G-P-165', %1, 123, 131, 1, 5)"_s.arg(own));
        // The nesting of the procedures is recorded here, in Uroven and WBSKod; the AnPrj rows
        // above name no parent. Measure 110 gets no row, so it stays without a plan.
        Exec(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nUzlu, nAnPrjHlv, nAnPrj, Uroven, WBSKod) VALUES "
             "(170, 'G-VP-170', %1, 100, 100, 0, '1'), (171, 'G-VP-171', %1, 100, 101, 1, '1.1'), "
             "(172, 'G-VP-172', %1, 100, 102, 2, '1.1.1'), (173, 'G-VP-173', %1, 100, 103, 1, '1.2')"_s.arg(own));
        // The tasks follow one another without a gap, each starting at the time the previous one
        // ends, from 0 to 12600.
        Exec(u"INSERT INTO AnVystHrany (nAnVystHrany, gAnVystHrany, nAnPrjHlv, nAnHrany, CasZac, CasKon) VALUES "
             "(180, 'G-VH-180', 100, 120, 0, 3600), (181, 'G-VH-181', 100, 121, 3600, 7200), "
             "(182, 'G-VH-182', 100, 122, 7200, 9000), (183, 'G-VH-183', 100, 123, 9000, 12600)"_s);
        // These figures follow from the amounts and times above. Z1 is used 3 for 3600 and 4 for
        // 1800, so PozKum is 10800 + 7200 = 18000, PozMax is 4 and StavMin is 10 - 4 = 6. Z4 is
        // used up, so its StavKon falls from 200 to 150, while the other three end where they
        // began. A changed amount or time must be carried through here.
        Exec(u"INSERT INTO AnVystZdroje (nAnVystZdroje, gAnVystZdroje, nAnPrjHlv, nAnZdroje, StavZac, StavKon, "
             "StavMin, PozMax, PozKum, RozStavPozMax, RozStavPozMin) VALUES "
             "(190, 'G-VZ-190', 100, 130, 10, 10, 6, 4, 18000, 7, 6), "
             "(191, 'G-VZ-191', 100, 131, 8, 8, 3, 5, 25200, 6, 3), "
             "(192, 'G-VZ-192', 100, 132, 4, 4, 2, 2, 7200, 2, 2), "
             "(193, 'G-VZ-193', 100, 133, 200, 150, 150, 50, 1800, 150, 150)"_s);
        // Force Z1: three events of task U2 and two of U3; means Z3 and Z4 one run each.
        Exec(u"INSERT INTO AnVystUdal (nAnVystUdal, gAnVystUdal, nAnPrjHlv, nAnHrany, nAnZdroje, Cas, JeAkt, Stav, "
             "StavZmn, Poz, PozZmn) VALUES "
             "(300, 'G-U-300', 100, 121, 130, 3600, 'A', 10, 0, 3, 3), "
             "(301, 'G-U-301', 100, 121, 130, 5400, 'N', 10, 0, 3, 0), "
             "(302, 'G-U-302', 100, 121, 130, 7200, 'N', 10, 0, 0, -3), "
             "(303, 'G-U-303', 100, 122, 130, 7200, 'A', 10, 0, 4, 4), "
             "(304, 'G-U-304', 100, 122, 130, 9000, 'N', 10, 0, 0, -4), "
             "(305, 'G-U-305', 100, 121, 132, 3600, 'A', 4, 0, 2, 2), "
             "(306, 'G-U-306', 100, 122, 133, 7200, 'A', 150, -50, 0, 0)"_s);
        // The type is looked up by name because its key is not fixed in this fixture.
        const QString parameter = QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE NazTypu = 'Palivo [druh]'"_s).value(0);
        Exec(u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText, Pozn) VALUES "
             "(310, 'G-PP-310', %1, 150, %2, 'nafta', 'z katalogu')"_s.arg(own, parameter));
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "JeNazSkryt, WbsKpObj) VALUES "
             "(70, 'G-KO-70', %1, 50, 30, 60, 4, 'Opatření', 15, 'N', 'G.4'), "
             "(71, 'G-KO-71', %1, 50, 30, 60, 5, 'Seznam NSRK', 42, 'N', 'G.5'), "
             "(72, 'G-KO-72', %1, 50, 30, 60, 6, 'Sestava', 34, 'N', 'G.6')"_s.arg(own));
        // PorCisKpData sets the order of the measures within a chapter. Chapter 71 gets no links,
        // since it draws on the typical measures of the node.
        Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nAnPrj, PorCisKpData) VALUES "
             "(80, 'G-KD-80', %1, 70, 100, 1), (81, 'G-KD-81', %1, 70, 110, 2), "
             "(82, 'G-KD-82', %1, 72, 100, 1), (83, 'G-KD-83', %1, 72, 110, 2)"_s.arg(own));
    }

    void TearDown() override
    {
        // The recorder is a member of the fixture, so the application must let go of it before the
        // fixture is destroyed. This also runs when SetUp returned early, hence the check for an
        // application.
        if (CZyrDataApp* app = CZyrDataApp::Current())
            app->SetMessageService(nullptr);
        WrdKpTest::TearDown();
    }

    QString TypeKeyText(const QString& guid)
    {
        // The key is returned as text, ready to be put into an SQL statement. If no type matches,
        // value(0) gives an empty string, and the failure shows only in the INSERT that uses it.
        return QueryRows(Db(), u"SELECT nTypu FROM Typy WHERE gTypu = '"_s + guid + u"'"_s).value(0);
    }

    // Sets the chapter's columns ("JeOpaList = 'A', Log002 = 'A'").
    void SetChapter(long chapter, const QString& assignments)
    {
        // The assignments go into the statement as they are, so text values need their own SQL
        // quotes and the list must not be empty. Plain concatenation keeps a percent sign in them
        // literal.
        Exec(u"UPDATE KpObj SET "_s + assignments + u" WHERE nKpObj = "_s + QString::number(chapter));
    }

    struct STable
    {
        QStringList header;
        // Thousandths of a centimetre.
        std::vector<int> widths;
        // Holds the rows after the first, so rows[0] is the table's second row.
        std::vector<QStringList> rows;
    };

    static QString CellText(const CZyrDocCell& cell)
    {
        QStringList lines;
        for (const CZyrDocParagraph& paragraph : cell.paragraphs)
            lines << paragraph.Text();
        // A vertical tab is a line break inside a paragraph. It becomes the same "\n" as a
        // paragraph end, so a test cannot tell the two apart.
        return lines.join(u'\n').replace(u'\v', u'\n');
    }

    // Takes texts and widths from the first row and only texts from the rest, so a width that
    // differs further down goes unnoticed. A table without rows gives an empty result.
    static STable ReadTable(const CZyrDocTable& table)
    {
        STable read;
        for (size_t r = 0; r < table.rows.size(); ++r) {
            QStringList texts;
            for (const CZyrDocCell& cell : table.rows[r].cells) {
                texts << CellText(cell);
                // Converts points to thousandths of a centimetre, so a cell 2.5 cm wide reads as
                // 2500. Rounding matters because the division may land just below the whole
                // number, and a bare cast would then give 2499.
                if (r == 0)
                    read.widths.push_back(int(std::lround(cell.dWidth / kZyrPointsPerCm * 1000)));
            }
            if (r == 0)
                read.header = texts;
            else
                read.rows.push_back(texts);
        }
        return read;
    }

    // Returns copies in document order, which stay valid after the document is closed. Only tables
    // standing directly in a section's body are collected.
    std::vector<STable> Tables()
    {
        std::vector<STable> tables;
        if (m_word.word.GetDocuments().empty())
            return tables;
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections)
            for (const CZyrDocBlock& block : section.body)
                if (const auto* table = std::get_if<CZyrDocTable>(&block))
                    tables.push_back(ReadTable(*table));
        return tables;
    }

    // The body as the reader meets it: "§" at each new section, "H<level>|text" for a heading, "B|text" for a bold
    // paragraph start, "T|first header" for a table.
    QStringList Outline()
    {
        QStringList outline;
        if (m_word.word.GetDocuments().empty())
            return outline;
        const QString prefix = QString::fromUtf8(kZyrStyleHeadingPrefix);
        bool firstSection = true;
        for (const CZyrDocSection& section : m_word.word.GetActiveDocument().model.m_sections) {
            // The mark stands between sections, so a document with two sections has one "§" and a
            // document with one has none.
            if (!firstSection)
                outline << u"§"_s;
            firstSection = false;
            for (const CZyrDocBlock& block : section.body) {
                if (const auto* table = std::get_if<CZyrDocTable>(&block)) {
                    // A table without cells yields a bare "T|" here, because value(0) falls back
                    // to an empty string.
                    outline << u"T|"_s + ReadTable(*table).header.value(0);
                    continue;
                }
                // Any block that is not a table has to be a paragraph; std::get throws on another
                // kind.
                const auto& paragraph = std::get<CZyrDocParagraph>(block);
                // The heading level is whatever follows the prefix in the style name. A paragraph
                // that is neither a heading nor bold at its start leaves no entry, so the outline
                // does not show that ordinary text is missing.
                if (paragraph.strStyle.startsWith(prefix))
                    outline << u"H"_s + paragraph.strStyle.mid(prefix.size()) + u'|' + paragraph.Text();
                else if (!paragraph.inlines.empty() && paragraph.inlines.front().format.bBold.value_or(false) &&
                         !paragraph.Text().trimmed().isEmpty())
                    outline << u"B|"_s + paragraph.Text();
            }
        }
        return outline;
    }

    // The database errors shown during the run.
    CRecordingMessages m_messages;
};
