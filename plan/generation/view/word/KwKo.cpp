/*
 * Writes measure cards as Word tables, one for each measure linked to the chapter. Write opens the
 * links in order and WriteMeasureCard builds the card from the top down; a second recordset then
 * supplies the steps and a third, opened per step, their sub-steps. New rows take over the cell
 * layout of the row above, so splits and merges appear only where the number of cells changes, and
 * moving a block of rows means revising them.
 */
#include "plan/generation/view/word/KwKo.h"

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
#include "product/core/RsDoc.h"

namespace {

// Positions in the chapter's m_strLog, counted from zero.
constexpr size_t kLogDescriptions = 1;
constexpr size_t kLogNotes = 2;
constexpr int kSize = 11;
constexpr double kCaptionHeight = 0.5;
constexpr double kTextHeight = 1.8;

void NextCell(CZyrMsWord& word)
{
    word.MoveRightWords(EZyrExtend::Move, 1);
}

void Bold(CZyrMsWord& word, const QString& text)
{
    KwTypeBold(word, kSize, text);
}

void Normal(CZyrMsWord& word, const QString& text)
{
    KwTypeNormal(word, kSize, text);
}

QString Description(const CRsAnPrj& measure)
{
    // A missing description lookup counts as an empty text, so MeasureText adds no line for it.
    return measure.m_pDocAnPrjPop ? measure.m_pDocAnPrjPop->GetDataText() : QString();
}

// A step or sub-step: its measure with its description.
void UseStepLookups(CRsAnPrjStru& steps)
{
    // The order matters: Initialize comes before the child lookup is fetched, and unused lookups
    // are removed only after the step and its description are marked.
    steps.Initialize();
    CRsAnPrj* step = steps.GetChildLookup();
    KwUseLookups({step, step->m_pDocAnPrjPop});
    steps.RemoveUnusedLookups();
}

} // namespace

void CKwKo::Write()
{
    CRsKpData links(GetDatabase());
    links.Initialize();
    CRsAnPrj* measure = links.m_pAnPrj;
    CRsAnPrjRoz* sheet = measure->m_pAnPrjRoz;
    // These are the lookups the card reads. The steps are not among them, as they have recordsets
    // of their own.
    KwUseLookups(
        {measure, measure->m_pDocAnPrjPop, sheet, sheet->m_pTxtNormy, sheet->m_pTxtSilyProstr, sheet->m_pTxtPozn});
    links.RemoveUnusedLookups();
    KwOpenLinkedMeasures(links, Chapter().m_nKpObj);
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit karty opatření!"), [&] {
        for (bool first = true; !links.IsEOF(); links.MoveNextRow(), first = false) {
            // The separating step goes before every card but the first, so nothing is added after
            // the last one. With no links the loop writes nothing.
            if (!first)
                Generator().SelectionStep();
            WriteMeasureCard(links);
        }
    });
}

QString CKwKo::MeasureText(CRsAnPrj& measure)
{
    // With both switches on, name "A", description "B" and note "C" give three lines: "A", "B" and
    // "Pozn: C". A switch that is on adds nothing when its text is empty. Sub-steps use the same
    // rule, while step headers show the bare name.
    QString text = measure.m_strNazAnPrj;
    const QString description = Description(measure);
    if (WrdKpIsOn(Chapter().m_strLog[kLogDescriptions]) && !description.isEmpty())
        text += QStringLiteral("\r\n") + description;
    if (WrdKpIsOn(Chapter().m_strLog[kLogNotes]) && !measure.m_strPoznAnPrj.isEmpty())
        text += QStringLiteral("\r\nPozn: ") + measure.m_strPoznAnPrj;
    return text;
}

void CKwKo::WriteMeasureCard(CRsKpData& link)
{
    CZyrMsWord& word = GetWord();
    CRsAnPrj& measure = *link.m_pAnPrj;
    const CRsAnPrjRoz& sheet = *measure.m_pAnPrjRoz;

    word.InsertTable(19.42, -1.46);
    word.SetSpaceBefore(4);
    word.SetSpaceAfter(4);
    word.SetCellBorders300();
    word.AlignCenter();
    Bold(word, QStringLiteral("KARTA OPATŘENÍ"));

    KwNewRow(word);
    word.AlignLeft();
    word.SplitCells(1, 2);
    KwSetCellWidth(word, 14.9);
    Bold(word, QStringLiteral("Opatření"));
    NextCell(word);
    Bold(word, QStringLiteral("Označení opatření"));

    KwNewRow(word);
    word.SetTopBorder075();
    Normal(word, MeasureText(measure));
    NextCell(word);
    word.SetTopBorder075();
    Normal(word, measure.m_strIdeAnPrj);

    // Who orders, performs and cooperates: the first cell split, so that the row has six.
    KwNewRow(word);
    word.SetTopBorder300();
    // The row starts with two cells; splitting the first into five gives six. The widths set here,
    // 2.15 + 4.0 + 2.05 + 4.0, take 12.2 of the 14.9 and leave 2.7 for the fifth.
    word.SplitCells(1, 5);
    KwSetCellWidth(word, 2.15);
    Bold(word, QStringLiteral("Nařizuje"));
    word.TypeParagraph();
    Normal(word, QStringLiteral("(schvaluje)"));
    NextCell(word);
    word.SetLeftBorder075();
    KwSetCellWidth(word, 4.0);
    Normal(word, measure.m_strNarizuje);
    NextCell(word);
    KwSetCellWidth(word, 2.05);
    Bold(word, QStringLiteral("Provádí"));
    NextCell(word);
    word.SetLeftBorder075();
    KwSetCellWidth(word, 4.0);
    Normal(word, measure.m_strProvadi);
    NextCell(word);
    Bold(word, QStringLiteral("Spolupracuje"));
    NextCell(word);
    word.SetLeftBorder075();
    // The border set before the split covered the first cell and so its five parts; this sixth
    // cell needs its own.
    word.SetTopBorder300();
    Normal(word, measure.m_strSpolupr);

    const struct
    {
        QString strCaption;
        const CRsTxt* pText;
    } blocks[] = {
        {.strCaption = QStringLiteral("Související právní předpisy"), .pText = sheet.m_pTxtNormy},
        {.strCaption = QStringLiteral("Věcné zdroje, další mimořádné zdroje, síly a prostředky"),
         .pText = sheet.m_pTxtSilyProstr},
        {.strCaption = QStringLiteral("Další potřebné informace související s plněním opatření"),
         .pText = sheet.m_pTxtPozn},
    };
    for (const auto& block : blocks) {
        KwNewRow(word);
        word.SetRowHeight(kCaptionHeight);
        // The first caption follows the six-cell row, so its cells are merged into one. Later rows
        // take over the single cell and need only the border.
        if (&block == &blocks[0]) {
            word.MoveRightWords(EZyrExtend::Extend, 6);
            word.MergeCells();
        } else {
            word.SetTopBorder300();
        }
        Bold(word, block.strCaption);
        KwNewRow(word);
        word.SetRowHeight(kTextHeight);
        word.SetTopBorder075();
        // A missing text still gets its row, with an empty cell.
        Normal(word, block.pText ? block.pText->GetDataTxt() : QString());
    }

    KwNewRow(word);
    word.SetRowHeight(kCaptionHeight);
    word.SetTopBorder300();
    Bold(word, QStringLiteral("Popis činností k realizaci opatření"));

    CRsAnPrjStru steps(GetDatabase());
    UseStepLookups(steps);
    KwOpenSteps(steps, measure.m_nAnPrj);
    // The flag tells WriteCardStep that the row above is still the single merged cell.
    for (bool first = true; !steps.IsEOF(); steps.MoveNextRow(), first = false)
        WriteCardStep(steps, first);
    // Takes the caret out of the table, so that the next card does not start inside it.
    word.EndOfDocument();
}

void CKwKo::WriteCardStep(CRsAnPrjStru& steps, bool first)
{
    CZyrMsWord& word = GetWord();
    const CRsAnPrj& step = *steps.GetChildLookup();
    KwNewRow(word);
    word.SetTopBorder150();
    // Only the first step has to split the row into five; later ones follow a header or sub-step
    // row that already has five cells.
    if (first) {
        word.SplitCells(1, 5);
        KwSetCellWidth(word, 1.2);
    }
    // The widths add up to the table's: 1.2 + 10.5 + 2.5 + 2.5 + 2.72 = 19.42. The first entry is
    // 0 because its 1.2 is set right after the split; 0 means leave the width alone.
    const struct
    {
        QString strText;
        double dWidth;
    } cells[] = {
        {.strText = QStringLiteral("P. č."), .dWidth = 0},
        {.strText = step.m_strNazAnPrj, .dWidth = 10.5},
        {.strText = QStringLiteral("Nařizuje"), .dWidth = 2.5},
        {.strText = QStringLiteral("Provádí"), .dWidth = 2.5},
        {.strText = QStringLiteral("Spolupracuje"), .dWidth = 2.72},
    };
    for (const auto& cell : cells) {
        if (&cell != &cells[0])
            NextCell(word);
        word.SetTopBorder150();
        if (first) {
            word.SetLeftBorder075();
            if (cell.dWidth > 0)
                KwSetCellWidth(word, cell.dWidth);
        }
        Bold(word, cell.strText);
    }

    // A separate recordset leaves the outer one on its row while the sub-steps are read. Numbering
    // starts again at 1 for each step.
    CRsAnPrjStru subSteps(GetDatabase());
    UseStepLookups(subSteps);
    KwOpenSteps(subSteps, step.m_nAnPrj);
    for (int number = 1; !subSteps.IsEOF(); subSteps.MoveNextRow(), ++number)
        WriteCardSubStep(subSteps, number);
}

void CKwKo::WriteCardSubStep(CRsAnPrjStru& subSteps, int number)
{
    CZyrMsWord& word = GetWord();
    CRsAnPrj& step = *subSteps.GetChildLookup();
    KwNewRow(word);
    const QString cells[] = {
        number > 0 ? QString::number(number) + u'.' : QString(),
        MeasureText(step),
        step.m_strNarizuje,
        step.m_strProvadi,
        step.m_strSpolupr,
    };
    for (const QString& text : cells) {
        if (&text != &cells[0])
            NextCell(word);
        // The thin line separates sub-steps from one another, so the one directly below the header
        // row is left out.
        if (number > 1)
            word.SetTopBorder075();
        Normal(word, text);
    }
}
