/*
 * Writes the NSRK measure card as a Word table for the measures selected for the chapter. Write
 * sets up the recordset and its selection, then passes a callback that writes a card from it. Rows
 * alternate between one cell and two, and as a new row repeats the layout above it, each change
 * needs a merge or a split. Steps are lettered, notes are numbered, and sub-steps appear when the
 * chapter's switch is on.
 */
#include "plan/generation/view/word/KwKonsrk.h"

#include "framework/office/ZyrMsWord.h"
#include "framework/util/TextHelpers.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/forms/RsTxt.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/word/KwMeasureSteps.h"
#include "plan/generation/view/word/NsrkSelection.h"
#include "product/core/RsDoc.h"

namespace {

constexpr int kLogSubSteps = 2;
const QString kFont = QStringLiteral("Times New Roman CE");
constexpr int kLetters = 26;

// The letter of the n-th step: a to z, then aa, ab and so on, as columns are lettered.
QString StepLetter(int n)
{
    // Letters are found from the last to the first, and n - 1 is used because there is no zero
    // letter. 26 gives "z"; 27 gives "a", leaves 1 and gives another "a", so "aa"; 28 gives "ab".
    // Zero gives an empty string.
    QString letters;
    for (; n > 0; n = (n - 1) / kLetters)
        letters.prepend(QChar(u'a' + (n - 1) % kLetters));
    return letters;
}

} // namespace

void CKwKonsrk::Write()
{
    CRsAnPrj measures(GetDatabase());
    measures.Initialize();
    // Descriptions and notes are marked before RemoveUnusedLookups; the card prints both.
    measures.m_pDocAnPrjPop->SetUsed();
    measures.m_pAnPrjRoz->Initialize();
    measures.m_pAnPrjRoz->SetUsed();
    measures.m_pAnPrjRoz->m_pTxtPozn->SetUsed();
    measures.RemoveUnusedLookups();
    QelSetNsrkSelection(measures, Chapter(), kNsrkCardFlag);
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit karty opatření NSRK!"), [&] {
        QelWriteNsrkBlocks(Generator(), measures, QStringLiteral("'Karta opatření NSRK'"),
                           [&] { WriteNsrkCard(measures); });
    });
}

void CKwKonsrk::WriteNsrkCard(CRsAnPrj& measure)
{
    CZyrMsWord& word = GetWord();
    const auto newRow = [&word] {
        word.MoveDownLines(EZyrExtend::Move, 1);
        word.InsertTableRow();
    };
    // Expects the caret in the first cell of a two-cell row.
    const auto mergeRow = [&word] {
        word.MoveRightWords(EZyrExtend::Extend, 2);
        word.MergeCells();
    };
    // The designation at both ends of the first row.
    word.InsertTable(17.25, -0.5);
    word.SetSpaceBefore(6);
    word.SetSpaceAfter(6);
    word.SetCellBorders150();
    word.AlignLeft();
    word.SetFont(kFont, 18);
    word.SplitCells(1, 2);
    // Without the line between them the two halves look like one undivided row.
    word.ClearRightBorder();
    word.TypeBoldText(measure.m_strIdeNcrs);
    word.MoveRightWords(EZyrExtend::Move, 1);
    word.AlignRight();
    // The half split off does not keep the font set at the caret.
    word.SetFont(kFont, 18);
    word.TypeBoldText(measure.m_strIdeNcrs);

    newRow();
    mergeRow();
    word.AlignCenter();
    word.SetRowHeight(0.99);
    word.SetTopBorder050();
    word.SetFont(kFont, 14);
    word.TypeBoldText(measure.m_strNazAnPrj);

    newRow();
    // The row keeps the merged cell from above but not the look wanted here, so alignment and size
    // are set back from the centred 14-point title.
    word.AlignLeft();
    word.SetFont(kFont, 12);
    word.TypeBoldText(QStringLiteral("Cíl: "));
    word.TypeNormalText(QelDescriptionText(measure));

    newRow();
    // Two cells are needed again for this row alone; the next one merges them back.
    word.SplitCells(1, 2);
    word.SetRightBorder050();
    word.TypeBoldText(QStringLiteral("Gestor: "));
    word.TypeNormalText(measure.m_strProvadi);
    word.MoveRightWords(EZyrExtend::Move, 1);
    word.TypeBoldText(QStringLiteral("Spolupracuje: "));
    word.TypeNormalText(measure.m_strSpolupr);

    newRow();
    mergeRow();
    word.SetLineSpacingOneAndHalf();
    word.TypeBoldText(QStringLiteral("Obsah opatření: "));
    word.TypeParagraph();
    QelForEachMeasureStep(GetDatabase(), measure.m_nAnPrj, [&](CRsAnPrj& step, int n) {
        if (n > 1)
            word.TypeParagraph();
        WriteNsrkStep(step, n);
    });

    newRow();
    // The steps leave their indent behind, which would otherwise shift this caption.
    word.SetLeftIndent(0);
    word.TypeBoldText(QStringLiteral("Poznámky: "));
    word.TypeParagraph();
    word.SetLineSpacingOneAndHalf();
    // A hanging indent: the first line starts at 1.15 - 0.4 = 0.75 and the following ones at 1.15,
    // so the number stands out.
    word.SetLeftIndent(1.15);
    word.SetFirstLineIndent(-0.4);
    QStringList notes;
    SplitLines(measure.m_pAnPrjRoz->m_pTxtPozn->GetDataTxt(), notes);
    for (int k = 1; k <= notes.size(); ++k) {
        if (k > 1)
            word.TypeParagraph();
        // Numbers count from 1 and the list from 0. With no notes the caption stands alone.
        word.TypeBoldText(QString::number(k) + QStringLiteral(". "));
        word.TypeNormalText(notes.at(k - 1));
    }

    // Indents and line spacing are reset outside the table, or the text after the card would keep
    // them.
    word.EndOfDocument();
    word.SetFirstLineIndent(0);
    word.SetLeftIndent(0);
    word.SetLineSpacingSingle();
}

void CKwKonsrk::WriteNsrkStep(CRsAnPrj& step, int n)
{
    CZyrMsWord& word = GetWord();
    // Set again for each step, because sub-steps of the previous one change both indents to 2.1
    // and -0.2.
    word.SetLeftIndent(1.15);
    word.SetFirstLineIndent(-0.4);
    word.TypeBoldItalicText(StepLetter(n) + QStringLiteral(". "));
    // A step is shown by its description text, its sub-steps by their names.
    word.TypeNormalText(QelDescriptionText(step));
    if (!WrdKpFlag(Chapter(), kLogSubSteps))
        return;
    QelForEachMeasureStep(GetDatabase(), step.m_nAnPrj, [&](CRsAnPrj& subStep, int) {
        word.TypeParagraph();
        WriteNsrkSubStep(subStep);
    });
}

void CKwKonsrk::WriteNsrkSubStep(CRsAnPrj& subStep)
{
    CZyrMsWord& word = GetWord();
    word.SetLeftIndent(2.1);
    word.SetFirstLineIndent(-0.2);
    word.TypeNormalText(QStringLiteral("- ") + subStep.m_strNazAnPrj);
}
