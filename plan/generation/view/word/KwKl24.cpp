/*
 * Fills a Word table with the 2024 catalogue sheet of a measure. Write prepares the measure
 * recordset, narrows it to the chapter's selection and hands over a callback that writes a sheet
 * from that same recordset. The table grows downwards by moving the caret and inserting rows, so
 * each call depends on where the previous one left the caret. Steps and their sub-steps come from
 * two nested walks, each using the m_nAnPrj of the level above as parent.
 */
#include "plan/generation/view/word/KwKl24.h"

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
#include "registers/persons/RsOsoby.h"

namespace {

constexpr int kLogSubSteps = 2;
const QString kFont = QStringLiteral("Times New Roman CE");
const QString kNone = QStringLiteral("-");
// Used when the table is created and again after the merged steps row is split; both uses must
// agree or the label column would jump.
constexpr double kLabelWidth = 5.25;

QString OrNone(const QString& value)
{
    return value.isEmpty() ? kNone : value;
}

// "TitulPred Jmeno Prijmeni, TitulZa" of the parts that are there.
QString ContactPerson(const CRsOsoby* person)
{
    // A measure without a person gives an empty string, which the caller prints as "-".
    if (!person)
        return QString();
    QString name;
    for (const QString& part : {person->m_strTitulPred, person->m_strJmeno, person->m_strPrijmeni}) {
        if (part.isEmpty())
            continue;
        // The space goes in only once something is there, so a missing part leaves no double
        // space: "Ing.", "" and "B" give "Ing. B". With TitulZa "CSc." the result is "Ing. B,
        // CSc."; TitulZa alone gets no comma.
        if (!name.isEmpty())
            name += u' ';
        name += part;
    }
    if (!person->m_strTitulZa.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + person->m_strTitulZa;
    return name;
}

// The lines of a long text, each behind a bold dash, one paragraph each; "-" alone for no text.
void WriteDashLines(CZyrMsWord& word, const QString& text)
{
    QStringList lines;
    SplitLines(text, lines);
    if (lines.isEmpty()) {
        word.TypeNormalText(kNone);
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            word.TypeParagraph();
        word.TypeBoldText(QStringLiteral("- "));
        word.TypeNormalText(lines.at(i));
    }
}

} // namespace

void CKwKl24::Write()
{
    CRsAnPrj measures(GetDatabase());
    measures.Initialize();
    // Lookups are marked before RemoveUnusedLookups, which drops those left unmarked; a lookup the
    // sheet reads must therefore be added here too.
    measures.m_pDocAnPrjPop->SetUsed();
    measures.m_pOsoby->SetUsed();
    measures.m_pAnPrjRoz->Initialize();
    measures.m_pAnPrjRoz->SetUsed();
    measures.m_pAnPrjRoz->m_pTxtPozn->SetUsed();
    measures.m_pAnPrjRoz->m_pTxtNormy->SetUsed();
    measures.RemoveUnusedLookups();
    QelSetNsrkSelection(measures, Chapter(), kCatalogueSheetFlag);
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit katalogové listy!"), [&] {
        QelWriteNsrkBlocks(Generator(), measures, QStringLiteral("'Katalogový list'"),
                           [&] { WriteSheet2024(measures); });
    });
}

void CKwKl24::WriteSheet2024(CRsAnPrj& measure)
{
    CZyrMsWord& word = GetWord();
    // A null label leaves the new row empty, for rows that must be merged or split before anything
    // is typed.
    const auto newRow = [&word](const char* label) {
        word.MoveDownLines(EZyrExtend::Move, 1);
        word.InsertTableRow();
        if (label)
            word.TypeBoldText(QString::fromUtf8(label));
    };
    const auto valueCell = [&word] { word.MoveRightWords(EZyrExtend::Move, 1); };

    word.InsertTable(kLabelWidth, 0);
    word.SetSpaceBefore(6);
    word.SetSpaceAfter(6);
    word.SetCellBorders150();
    word.AlignLeft();
    word.SetFont(kFont, 12);
    word.TypeBoldText(QStringLiteral("Označení opatření:"));
    valueCell();
    // The table starts with the label column alone; the value column is added here, and later rows
    // take over both.
    word.InsertTableColumn(11.0);
    word.AlignCenter();
    word.TypeNormalText(OrNone(measure.m_strIdeNcrs));

    word.MoveDownLines(EZyrExtend::Move, 1);
    word.InsertTableRow();
    word.SetTopBorder100();
    word.TypeBoldText(QStringLiteral("Název opatření:"));
    valueCell();
    word.SetTopBorder100();
    word.TypeNormalText(OrNone(measure.m_strNazAnPrj));

    newRow("Gestor:");
    valueCell();
    // The value is italic but the dash is not, so OrNone cannot serve here.
    if (measure.m_strProvadi.isEmpty())
        word.TypeNormalText(kNone);
    else
        word.TypeItalicText(measure.m_strProvadi);

    newRow("Spolupracující subjekty:");
    valueCell();
    word.TypeNormalText(OrNone(measure.m_strSpolupr));

    newRow("Právní a prováděcí předpisy, interní směrnice a další dokumentace:");
    valueCell();
    word.AlignLeft();
    word.CenterCellsVertically();
    WriteDashLines(word, measure.m_pAnPrjRoz->m_pTxtNormy->GetDataTxt());

    newRow(nullptr);
    // The steps need the full width, so both cells are selected and merged into one.
    word.MoveRightWords(EZyrExtend::Extend, 2);
    word.MergeCells();
    word.AlignLeft();
    word.SetTopBorder150();
    word.TypeBoldText(QStringLiteral("Postup při realizaci opatření:"));
    word.TypeParagraph();
    // Set from inside the callback, as the walk itself is not asked whether it found a step.
    bool anyStep = false;
    QelForEachMeasureStep(GetDatabase(), measure.m_nAnPrj, [&](CRsAnPrj& step, int n) {
        if (n > 1)
            word.TypeParagraph();
        WriteSheet2024Step(step, n);
        anyStep = true;
    });
    if (!anyStep)
        word.TypeNormalText(kNone);

    newRow(nullptr);
    // The last sub-step may have left an indent of 0.75. The new row also takes over the single
    // merged cell, so it is split back into label and value.
    word.SetLeftIndent(0);
    word.SplitCells(1, 2);
    word.SetCellWidth(kLabelWidth);
    // Setting the width leaves the caret one character to the left, in the row above.
    word.MoveRightChars(EZyrExtend::Move, 1);
    word.SetRightBorder100();
    word.TypeBoldText(QStringLiteral("Další potřebné informace:"));
    valueCell();
    word.AlignLeft();
    word.TypeBoldText(QStringLiteral("Kontaktní osoby: "));
    word.TypeNormalText(OrNone(ContactPerson(measure.m_pOsoby)));
    word.TypeParagraph();
    word.TypeBoldText(QStringLiteral("Přílohy: "));
    const QString attachments = measure.m_pAnPrjRoz->m_pTxtPozn->GetDataTxt();
    // Handled apart from WriteDashLines so that the dash stays on the caption's line, while real
    // lines start in a paragraph of their own.
    if (attachments.isEmpty()) {
        word.TypeNormalText(kNone);
    } else {
        word.TypeParagraph();
        WriteDashLines(word, attachments);
    }

    // Leaves the table and resets the paragraph settings, so that what follows does not inherit
    // the sheet's indents.
    word.EndOfDocument();
    word.SetFirstLineIndent(0);
    word.SetLeftIndent(0);
    word.SetLineSpacingSingle();
}

void CKwKl24::WriteSheet2024Step(CRsAnPrj& step, int n)
{
    CZyrMsWord& word = GetWord();
    // Sub-steps of the previous step leave the indent at 0.75, so it is reset for each step.
    word.SetLeftIndent(0);
    word.TypeBoldText(QString::number(n) + QStringLiteral(".\t"));
    word.TypeBoldText(step.m_strNazAnPrj);
    if (!WrdKpFlag(Chapter(), kLogSubSteps))
        return;
    QelForEachMeasureStep(GetDatabase(), step.m_nAnPrj, [&](CRsAnPrj& subStep, int) {
        // The break comes before each sub-step because the step's title already occupies the
        // current paragraph; no empty one is left at the end.
        word.TypeParagraph();
        WriteSheet2024SubStep(subStep);
    });
}

void CKwKl24::WriteSheet2024SubStep(CRsAnPrj& subStep)
{
    CZyrMsWord& word = GetWord();
    word.SetLeftIndent(0.75);
    word.TypeNormalText(QStringLiteral("-\t") + subStep.m_strNazAnPrj);
}
