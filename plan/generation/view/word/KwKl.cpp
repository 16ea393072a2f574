/*
 * Writes a catalogue sheet for every measure linked to the chapter: a title, then one table with
 * the header, the descriptive texts, the steps and, if switched on, the abbreviations used, and
 * last the print date. Write opens the links and passes each row to WriteCatalogueSheet, which
 * calls the other methods in the order of the page. Everything is typed at the Word cursor, and a
 * new row continues the cell layout of the row above it, so splits, merges and cursor moves depend
 * on the exact order of calls. The texts of the measure and its steps are gathered on the way for
 * the abbreviation search.
 */
#include "plan/generation/view/word/KwKl.h"

#include "codelists/RsZkr.h"
#include "framework/office/ZyrMsWord.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/RsAnPrjStru.h"
#include "measures/forms/RsTxt.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/word/KwMeasureRows.h"

namespace {

// Positions of the chapter's switches in m_strLog, counted from zero.
constexpr size_t kLogHeading = 0;
constexpr size_t kLogAbbreviations = 1;
constexpr size_t kLogPrintDate = 2;
constexpr double kRowHeight = 0.5;
// The header row's columns add up to the sheet's width; its last one stays empty.
constexpr double kSheetWidth = 2.5 + 4.5 + 2.25 + 2.5 + 2.0 + 1.65 + 1.75;
// The sheet is 17.15 wide in all, so the cell of the norms gets 17.15 - 1.75 = 15.4 and its right
// edge meets the start of the header's last column.
constexpr double kLastColumnWidth = 1.75;

// Bold 12 pt with 2 pt before.
void Caption(CZyrMsWord& word, const QString& text)
{
    word.SetSpaceBefore(2);
    KwTypeBold(word, 12, text);
}

// A caption, a paragraph and the value in 9 pt.
void CaptionAndValue(CZyrMsWord& word, const QString& caption, const QString& value)
{
    // The font is set before the paragraph is typed, so the new line already starts in the small
    // size.
    Caption(word, caption);
    word.SetFont(kKwFont, 9);
    word.TypeParagraph();
    KwTypeNormal(word, 9, value);
}

void MergeRight(CZyrMsWord& word, int cells)
{
    // The cursor must stand in the leftmost cell to be merged, since the selection grows only to
    // the right.
    word.MoveRightWords(EZyrExtend::Extend, cells);
    word.MergeCells();
}

QString LongText(const CRsTxt* text)
{
    // A missing text gives an empty string, so the caller still writes its caption.
    return text ? text->GetDataTxt() : QString();
}

} // namespace

void CKwKl::Write()
{
    CRsKpData links(GetDatabase());
    links.Initialize();
    // These pointers lead into the lookups of links and show its current row; they are taken once
    // and stay in use while the rows advance.
    CRsAnPrj* measure = links.m_pAnPrj;
    CRsAnPrjRoz* sheet = measure->m_pAnPrjRoz;
    // Every lookup that the sheet reads must be listed here, because the next call removes the
    // rest.
    KwUseLookups({measure, sheet, sheet->m_pTxtPopReal, sheet->m_pTxtNormy, sheet->m_pTxtSilyProstr, sheet->m_pTxtNdMd,
                  sheet->m_pTxtPozn});
    links.RemoveUnusedLookups();
    KwOpenLinkedMeasures(links, Chapter().m_nKpObj);
    // Opening the links lies outside the guard, so this message covers only the writing of the
    // sheets.
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit katalogové listy !"), [&] {
        for (bool first = true; !links.IsEOF(); links.MoveNextRow(), first = false) {
            // The step comes between two sheets, not before the first or after the last.
            if (!first)
                Generator().SelectionStep();
            WriteCatalogueSheet(links);
        }
    });
}

void CKwKl::WriteTitle(const QString& identifier, const QString& title)
{
    CZyrMsWord& word = GetWord();
    QString text = QStringLiteral("Katalogový list");
    // The blank is added together with the identifier, so a sheet without one reads just
    // "Katalogový list".
    if (!identifier.isEmpty())
        text += u' ' + identifier;
    // With the switch on, identifier and title share one heading paragraph, a level below the
    // chapter's own. With it off, they are plain centred text, the title in a paragraph of its own
    // and left out when empty.
    if (WrdKpIsOn(Chapter().m_strLog[kLogHeading])) {
        if (!title.isEmpty())
            text += u' ' + title;
        word.SetHeadingStyle(GetLevel() + 1);
        word.AlignLeft();
        KwTypeBold(word, 16, text);
        word.TypeParagraph();
        word.SetFont(kKwFont, 8);
        word.TypeParagraph();
    } else {
        word.AlignCenter();
        KwTypeNormal(word, 28, text);
        word.SetFont(kKwFont, 18);
        word.TypeParagraph();
        if (!title.isEmpty()) {
            KwTypeBold(word, 10, title);
            word.SetFont(kKwFont, 8);
            word.TypeParagraph();
        }
    }
    word.TypeParagraph();
}

void CKwKl::WriteCatalogueSheet(CRsKpData& link)
{
    CZyrMsWord& word = GetWord();
    const CRsAnPrj& measure = *link.m_pAnPrj;
    const CRsAnPrjRoz& sheet = *measure.m_pAnPrjRoz;
    WriteTitle(sheet.m_strIdeKatList, sheet.m_strNazKatList);

    word.AlignLeft();
    word.SetFont(kKwFont, 12);
    // Grows with the text of every step below and must be complete before the abbreviations are
    // looked up.
    QString searched = measure.CollectTexts() + sheet.CollectKatListText();

    // The header row: a cell, then each further column inserted at the row's end.
    word.InsertTable(2.5, 0);
    word.SetSpaceBefore(2);
    word.SetSpaceAfter(2);
    word.SetCellBorders075();
    word.AlignLeft();
    KwTypeBold(word, 12, QStringLiteral("Číslo opatření:"));
    const struct
    {
        double dWidth;
        int nSize;
        double dBefore;
        bool bBold;
        QString strText;
    } columns[] = {
        {.dWidth = 4.5, .nSize = 14, .dBefore = 4, .bBold = false, .strText = sheet.m_strOblKatList},
        {.dWidth = 2.25, .nSize = 12, .dBefore = 2, .bBold = true, .strText = QStringLiteral("Schvaluje:")},
        {.dWidth = 2.5, .nSize = 9, .dBefore = 5, .bBold = false, .strText = sheet.m_strSchvalKatList},
        {.dWidth = 2.0, .nSize = 12, .dBefore = 2, .bBold = true, .strText = QStringLiteral("Kód SU:")},
        {.dWidth = 1.65, .nSize = 9, .dBefore = 5, .bBold = false, .strText = sheet.m_strSuKatList},
    };
    // Each column is added to the right of the one just filled, so the order of the array is the
    // order on the page. The space before differs with the font size.
    for (const auto& column : columns) {
        word.MoveRightWords(EZyrExtend::Move, 1);
        word.InsertTableColumn(column.dWidth);
        word.SetSpaceBefore(column.dBefore);
        (column.bBold ? KwTypeBold : KwTypeNormal)(word, column.nSize, column.strText);
    }
    word.MoveRightWords(EZyrExtend::Move, 1);
    word.InsertTableColumn(kLastColumnWidth);

    KwNewRow(word);
    // The new row continues the header's columns and is joined into one wide cell.
    MergeRight(word, 6);
    word.SetRowHeight(kRowHeight);
    CaptionAndValue(word, QStringLiteral("Popis opatření:"), LongText(sheet.m_pTxtPopReal));

    // The norms beside a cell of the NCRS as wide as the header's last column.
    KwNewRow(word);
    word.SetRowHeight(kRowHeight);
    // The wide row is divided again, into the norms on the left and the narrow NCRS cell on the
    // right.
    word.SplitCells(1, 2);
    KwSetCellWidth(word, kSheetWidth - kLastColumnWidth);
    CaptionAndValue(word, QStringLiteral("Právní normy, prováděcí předpisy, interní směrnice:"),
                    LongText(sheet.m_pTxtNormy));
    word.MoveRightWords(EZyrExtend::Move, 1);
    CaptionAndValue(word, QStringLiteral("NCRS:"), sheet.m_strNcrsKatList);

    // The cursor is in the right-hand cell, so it goes to the end before a row is added; the new
    // row again has two cells, which are merged into one.
    word.EndOfDocument();
    word.InsertTableRow();
    MergeRight(word, 2);
    word.SetRowHeight(kRowHeight);
    CaptionAndValue(word, QStringLiteral("Požadované síly a prostředky:"), LongText(sheet.m_pTxtSilyProstr));

    KwNewRow(word);
    word.SetRowHeight(kRowHeight);
    CaptionAndValue(word, QStringLiteral("Požadované nezbytné/mobilizační dodávky:"), LongText(sheet.m_pTxtNdMd));

    KwNewRow(word);
    word.SetRowHeight(kRowHeight);
    Caption(word, QStringLiteral("Postup při plnění opatření:"));

    CRsAnPrjStru steps(GetDatabase());
    steps.Initialize();
    CRsAnPrj* step = steps.GetChildLookup();
    // Of the long texts only the note is read for a step, so no other is kept.
    KwUseLookups({step, step->m_pAnPrjRoz, step->m_pAnPrjRoz->m_pTxtPozn});
    steps.RemoveUnusedLookups();
    KwOpenSteps(steps, measure.m_nAnPrj);
    // A measure without steps still gets one block with all captions; number 0 leaves its number
    // empty.
    if (steps.IsEOF())
        WriteCatalogueStepRows(steps, true, 0);
    // Steps are numbered by their position in the list, starting at 1, and not by a stored value.
    for (int number = 1; !steps.IsEOF(); steps.MoveNextRow(), ++number) {
        WriteCatalogueStepRows(steps, number == 1, number);
        // The step pointer shows the current row, so its text has to be collected before the loop
        // moves on.
        searched += step->CollectTexts() + step->m_pAnPrjRoz->CollectKatListText();
    }

    // The merged row keeps the number cell's centring; its text reads from the left.
    KwNewRow(word);
    word.SetCellBorders075();
    MergeRight(word, 2);
    word.AlignLeft();
    Caption(word, QStringLiteral("Další potřebné informace související s plněním opatření (poznámka):"));
    word.SetFont(kKwFont, 9);
    word.TypeParagraph();
    KwTypeNormal(word, 9, LongText(sheet.m_pTxtPozn));

    if (WrdKpIsOn(Chapter().m_strLog[kLogAbbreviations]))
        WriteAbbreviations(searched);
    // Leaves the table, so that the print date stands below it.
    word.EndOfDocument();

    if (WrdKpIsOn(Chapter().m_strLog[kLogPrintDate])) {
        KwTypeBold(word, 12, QStringLiteral("Vytištěno: "));
        KwTypeNormal(word, 12, Generator().GetClock().Now().FormatDmy(QStringLiteral(".")));
        word.TypeParagraph();
    }
}

void CKwKl::WriteCatalogueStepRows(CRsAnPrjStru& steps, bool first, int number)
{
    CZyrMsWord& word = GetWord();
    // Number 3 becomes "3." and 0 becomes an empty text.
    const QString numberText = number > 0 ? QString::number(number) + u'.' : QString();
    QString activity;
    QString orders;
    QString performs;
    QString cooperates;
    QString state;
    QString information;
    // At the end of the list there is no row to read, so all values stay empty.
    if (!steps.IsEOF()) {
        const CRsAnPrj& step = *steps.GetChildLookup();
        const CRsAnPrjRoz& sheet = *step.m_pAnPrjRoz;
        activity = step.m_strNazAnPrj;
        orders = sheet.m_strNarizKatList;
        performs = sheet.m_strProvadiKatList;
        cooperates = sheet.m_strSpolupKatList;
        state = sheet.m_strStavKatList;
        information = LongText(sheet.m_pTxtPozn);
    }

    // The upper row: six cells of their widths.
    word.EndOfDocument();
    word.InsertTableRow();
    word.SetCellBorders075();
    // From the second step on, the new row continues the two cells of the previous block's lower
    // row, which must become one before the split into six. The first step follows a row that is
    // already a single cell.
    if (!first)
        MergeRight(word, 2);
    word.SetRowHeight(kRowHeight);
    word.SplitCells(1, 6);
    // Only five of the six cells get a width, 0.9 + 3.3 + 4.0 + 4.0 + 2.5 = 14.7 together; the
    // last keeps what the split leaves it.
    const struct
    {
        double dWidth;
        bool bCentred;
    } widths[] = {{.dWidth = 0.9, .bCentred = true},
                  {.dWidth = 3.3, .bCentred = false},
                  {.dWidth = 4.0, .bCentred = false},
                  {.dWidth = 4.0, .bCentred = false},
                  {.dWidth = 2.5, .bCentred = false}};
    for (const auto& cell : widths) {
        if (cell.bCentred)
            word.AlignCenter();
        else
            word.AlignLeft();
        KwSetCellWidth(word, cell.dWidth);
        word.MoveRightWords(EZyrExtend::Move, 1);
    }
    word.AlignLeft();

    // The lower row: the number cell spans both rows, one wide cell beside it.
    word.EndOfDocument();
    word.InsertTableRow();
    word.SetRowHeight(kRowHeight);
    // The five cells beside the number cell are merged first. The cursor then returns to the
    // number cell, goes up to the upper row and selects downwards, so that the two number cells
    // can be joined.
    word.MoveRightWords(EZyrExtend::Move, 1);
    MergeRight(word, 5);
    word.MoveLeftWords(EZyrExtend::Move, 1);
    word.MoveUpLines(EZyrExtend::Move, 1);
    word.MoveDownLines(EZyrExtend::Extend, 1);
    // If Word refuses the merge, the selection is extended by one more line and the merge is tried
    // once more; a second failure goes on to the caller.
    try {
        word.MergeCells();
    } catch (const CZyrComError&) {
        word.MoveDownLines(EZyrExtend::Extend, 1);
        word.MergeCells();
    }
    word.SetCellBorders075();

    // The pairs follow the upper row's cells from left to right. The last value is the fixed text
    // "NE" and does not depend on the step.
    const QString cells[][2] = {
        {QStringLiteral("P.č"), numberText},   {QStringLiteral("Nařizuje"), orders},
        {QStringLiteral("Provádí"), performs}, {QStringLiteral("Součinnost"), cooperates},
        {QStringLiteral("Stav"), state},       {QStringLiteral("Provedeno"), QStringLiteral("NE")},
    };
    for (const auto& [caption, value] : cells) {
        // The first cell is recognised by its address, since the cursor already stands in it. This
        // works only while the loop binds by reference; a copy would have another address and
        // shift every value one cell to the right.
        if (&caption != &cells[0][0])
            word.MoveRightWords(EZyrExtend::Move, 1);
        CaptionAndValue(word, caption, value);
    }

    // A paragraph down from the upper row's last cell is the wide cell of the lower row.
    word.MoveDownParagraph();
    word.AlignLeft();
    Caption(word, QStringLiteral("Činnost"));
    word.SetFont(kKwFont, 9);
    word.TypeParagraph();
    KwTypeNormal(word, 9, activity);
    // The note follows the activity in the same cell, and an empty one adds no paragraph.
    if (!information.isEmpty()) {
        word.TypeParagraph();
        KwTypeNormal(word, 9, information);
    }
}

void CKwKl::WriteAbbreviations(const QString& text)
{
    CZyrMsWord& word = GetWord();
    CRsZkr abbreviations(GetDatabase());
    CRsZkr::CIdeSet known;
    // The known abbreviations are loaded first, and the ones that occur in the text then form the
    // filter for the second reading, which fetches their meanings in alphabetical order.
    abbreviations.LoadIdeSet(known);
    CRsZkr::CIdeSet found;
    FindAbbreviationsInText(text, known, found);
    abbreviations.InitializeWithoutLookups();
    abbreviations.SetFilter(abbreviations.BuildIdeFilter(found));
    abbreviations.SetSort(QStringLiteral("IdeZkr"));
    abbreviations.OpenOrThrow();
    for (bool first = true; !abbreviations.IsEOF(); abbreviations.MoveNextRow(), first = false) {
        KwNewRow(word);
        word.SetCellBorders075();
        // The caption and the column heads are written only once a first row exists, so a text
        // without abbreviations adds nothing. That first row needs three table rows: the one just
        // added for the caption, one split into two for the heads, and one for the abbreviation
        // itself. Later rows continue the two cells.
        if (first) {
            Caption(word, QStringLiteral("Seznam použitých zkratek:"));
            KwNewRow(word);
            word.SetCellBorders075();
            word.SplitCells(1, 2);
            KwSetCellWidth(word, 2.5);
            word.AlignLeft();
            Caption(word, QStringLiteral("Zkratka"));
            word.MoveRightWords(EZyrExtend::Move, 1);
            word.AlignLeft();
            Caption(word, QStringLiteral("Zkracovaný výraz"));
            KwNewRow(word);
            word.SetCellBorders075();
        }
        // The spacing is set separately in both cells, so that the abbreviation and its meaning
        // stand at the same height.
        word.SetSpaceBefore(2);
        KwTypeNormal(word, 9, abbreviations.m_strIdeZkr);
        word.MoveRightWords(EZyrExtend::Move, 1);
        word.SetSpaceBefore(2);
        KwTypeNormal(word, 9, abbreviations.m_strNazZkr);
    }
}
