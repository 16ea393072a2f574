/*
 * Turns the tables of a Word document into database records: a measure for each selected card and
 * a step for each line of its content. DoPrepare runs the wizard and fixes the choice in
 * m_options, on which Exec relies. Exec opens the document, has ReadCards collect all cards and
 * then has StoreCards write them, so a malformed card throws before the first record is made.
 * Cards keep their labels until StoreCards normalizes its own copies; m_nFound and m_nInserted
 * feed the result text.
 */
#include "plan/view/TrWizNsrk.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/document/ZyrDocModel.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/ZyrFieldMemo.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsAnUzly.h"
#include "measures/RsOpa.h"
#include "measures/forms/RsTxt.h"
#include "plan/view/WizNsrk.h"
#include "product/core/RsDoc.h"
#include "registers/processors/RsZpr.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>
#include <variant>

namespace {

// The name and the short texts of a measure.
constexpr int kTextLength = 255;
// A line of this length starts a card.
constexpr int kCardStartLength = 5;

// Joins the paragraphs with a carriage return, one of the breaks Lines splits on, so each
// non-empty paragraph of a content cell can become a step.
QString CellText(const CZyrDocCell& cell)
{
    QStringList paragraphs;
    for (const CZyrDocParagraph& paragraph : cell.paragraphs)
        paragraphs << paragraph.Text();
    return paragraphs.join(u'\r');
}

[[noreturn]] void ReadingFailed(const QString& step)
{
    ZyrThrowDbError(QStringLiteral("Chyba čtení MS Word souboru při ") + step + QStringLiteral("!"));
}

// Flattens the table row by row, so the spread of cells over rows does not matter, and takes the
// first seven in the order of fields. A table of six cells throws with the step for the notes;
// cells from the eighth on are ignored.
NsrkCard ReadCard(const CZyrDocTable& table)
{
    QStringList cells;
    for (const CZyrDocRow& row : table.rows)
        for (const CZyrDocCell& cell : row.cells)
            cells << CellText(cell);
    NsrkCard card;
    const struct
    {
        QString* field;
        const char* step;
        const QString* label;
    } fields[] = {
        {&card.ncrs, "hledání NCRS kódu", nullptr},
        {&card.name, "hledání názvu", nullptr},
        {&card.goal, "hledání cíle", &NsrkCard::kGoal},
        {&card.gestor, "hledání gestora", &NsrkCard::kGestor},
        {&card.cooperating, "hledání spolupracujícího", &NsrkCard::kCooperating},
        {&card.content, "hledání obsahu opatření", &NsrkCard::kContent},
        {&card.notes, "hledání poznámky", &NsrkCard::kNotes},
    };
    int index = 0;
    for (const auto& f : fields) {
        const QString step = QString::fromUtf8(f.step);
        if (index >= cells.size())
            ReadingFailed(step);
        *f.field = cells[index++];
        // The label has to be the very start of the cell, in the same case; the first two fields
        // have none and take any text.
        if (f.label && !f.field->startsWith(*f.label))
            ZyrThrowDbError(QStringLiteral("Nebylo nalezeno slovo '") + *f.label +
                            QStringLiteral("' při čtení MS Word souboru při ") + step + QStringLiteral("!"));
    }
    return card;
}

QStringList Lines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\n\\f\\r]+"));
    return text.split(breaks, Qt::SkipEmptyParts);
}

void SetRtf(CRsDoc& document, const QString& text)
{
    _ZyrFieldStdStringToMemoLongBinary(TextToRtfDocument(text), document.m_DataDoc);
}

} // namespace

// The trim follows the removal of the label, because a break after the label would otherwise stay
// in front: 'Cíl:\rOchrana' becomes 'Ochrana'. The line lists come last, from the cleaned texts;
// ncrs and name stay as read.
void NsrkCard::Normalize()
{
    for (const auto& [field, label] :
         {std::pair{&goal, &kGoal}, std::pair{&gestor, &kGestor}, std::pair{&cooperating, &kCooperating},
          std::pair{&content, &kContent}, std::pair{&notes, &kNotes}}) {
        field->remove(*label);
        *field = field->trimmed();
    }
    contentLines = Lines(content);
    notesLines = Lines(notes);
}

CTrWizNsrk::CTrWizNsrk(QObject* callingWindow) : CZyrTransaction(callingWindow)
{
    SetRight(CZyrUser::kProcessor, -1);
}

bool CTrWizNsrk::DoPrepare()
{
    CWizNsrk wizard(qobject_cast<QWidget*>(GetCallingWindow()));
    wizard.AddPages();
    if (!(m_wizard ? m_wizard(wizard) : wizard.DoModal() == kCmdWizFinish))
        return false;
    const SNsrkChoice choice = wizard.Take();
    // A callable set through SetWizard can answer true without the pages' own checks having run,
    // so the path is tested here too.
    if (choice.path.isEmpty()) {
        ShowMessage(QStringLiteral("Nebyl zadán MS Word soubor!"), EZyrMessage::Warning);
        return false;
    }
    // The wizard hands over displayed names, not the key, so the key is looked up by both names
    // within the own node; the first row found supplies it.
    CRsZpr processors;
    processors.InitializeWithoutLookups();
    processors.SetFilter(QStringLiteral("Zpr.nUzlu = ") + QString::number(processors.GetOwnNode()) +
                         QStringLiteral(" AND Zpr.NazZpr = ") + SqlTextLiteral(choice.processor) +
                         QStringLiteral(" AND Zpr.nOrg IN (SELECT nOrg FROM Org WHERE NazOrg = ") +
                         SqlTextLiteral(choice.organisation) + u')');
    if (!processors.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku 'Zpr' !"));
    if (processors.IsEOF())
        ZyrThrowDbError(QStringLiteral("Podle zadaných údajů se nepodařilo najít zpracovatele!"));
    m_options = {.path = choice.path,
                 .group = choice.group,
                 .processor = processors.m_nZpr,
                 .provadi = choice.provadi,
                 .spolupracuje = choice.spolupracuje,
                 .kartaNsrk = choice.kartaNsrk,
                 .katList = choice.katList};
    return true;
}

// A marker line raises cardFollows and the next table lowers it. The blocks 'Úvod', table,
// '1.2.3', table, table give two cards, as no marker precedes the third table. Other lines between
// a marker and its table do not lower the flag.
std::vector<NsrkCard> CTrWizNsrk::ReadCards(const CZyrDocModel& document)
{
    std::vector<const CZyrDocBlock*> blocks;
    for (const CZyrDocSection& section : document.m_sections)
        for (const CZyrDocBlock& block : section.body)
            blocks.push_back(&block);
    const auto* first = blocks.empty() ? nullptr : std::get_if<CZyrDocParagraph>(blocks.front());
    QString start = first ? first->Text() : QString();
    if (start.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen počáteční text před tabulkou!"));
    // A first line of five characters already counts as a marker by its length; the emptied start
    // switches off the comparison in the loop.
    if (start.size() == kCardStartLength)
        start.clear();

    std::vector<NsrkCard> cards;
    // The first line itself leads to a card.
    bool cardFollows = true;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        if (const auto* table = std::get_if<CZyrDocTable>(blocks[i])) {
            if (cardFollows)
                cards.push_back(ReadCard(*table));
            cardFollows = false;
            continue;
        }
        const QString line = std::get<CZyrDocParagraph>(*blocks[i]).Text();
        if (line.size() == kCardStartLength || (!start.isEmpty() && line == start))
            cardFollows = true;
    }
    return cards;
}

// The two texts are alternatives, compared without regard to case: with provadi 'hzs' alone, the
// gestor 'HZS kraje' is enough. An empty text must be kept out of the test, since contains finds
// it in every string.
bool CTrWizNsrk::IsSelected(const NsrkCard& card) const
{
    if (m_options.provadi.isEmpty() && m_options.spolupracuje.isEmpty())
        return true;
    return (!m_options.provadi.isEmpty() && card.gestor.toUpper().contains(m_options.provadi.toUpper())) ||
           (!m_options.spolupracuje.isEmpty() && card.cooperating.toUpper().contains(m_options.spolupracuje.toUpper()));
}

// Failures throw, so the result text is set only after a full run. The cards hold their own texts
// and do not depend on the document model once read.
bool CTrWizNsrk::Exec()
{
    const QFileInfo file(m_options.path);
    const QString folder = file.absolutePath() + u'/';
    CZyrMsWord& word = GetWord();
    if (!word.NewDocument(folder, file.fileName(), false, false, true))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor '") + folder + file.fileName() +
                        QStringLiteral("'!"));
    const std::vector<NsrkCard> cards = ReadCards(word.GetActiveDocument().model);
    StoreCards(cards);
    // No office program runs: its document is closed, as quitting would.
    word.CloseDocument();

    QString result =
        m_nInserted == 0
            ? QStringLiteral("Nebyla vložena žádná karta opatření NSRK z MS Word souboru:\n") + m_options.path + u'\n'
            : QStringLiteral("Vložení karet opatření NSRK z MS Word souboru:\n") + m_options.path +
                  QStringLiteral("\nbylo úspěšně dokončeno!\n\nPočet vložených karet: ") + QString::number(m_nInserted);
    SetResultText(result + QStringLiteral("\nCelkem zjištěných karet: ") + QString::number(m_nFound));
    return true;
}

void CTrWizNsrk::StoreCards(const std::vector<NsrkCard>& cards)
{
    CZyrDatabase* database = GetDatabase();
    CRsOpaKp measures(database);
    measures.Initialize();
    // The lookups used below have to be marked before RemoveUnusedLookups runs.
    measures.m_pAnUzlyOd->SetUsed();
    measures.m_pAnUzlyDo->SetUsed();
    measures.m_pDocAnPrjPop->SetUsed();
    measures.m_pAnPrjRoz->Initialize();
    measures.m_pAnPrjRoz->SetUsed();
    measures.m_pAnPrjRoz->m_pTxtPozn->SetUsed();
    measures.RemoveUnusedLookups();
    measures.SetEmptyFilter();
    measures.OpenOrThrow();

    CRsAnPrjStru structure(database);
    structure.SetChildProjectClass(ZyrRecordsetClassOf<CRsOpaSlo>());
    structure.Initialize();
    // A reference to the structure's child lookup, not a recordset of its own: the loop fills step
    // and then calls Update on structure alone.
    CRsAnPrj& step = *structure.GetChildLookup();
    step.Initialize();
    step.SetUsed();
    step.m_nDefaultKind = database->GetTypeKey(CRsAnPrj::kProcedureGuid);
    step.m_pAnUzlyOd->SetUsed();
    step.m_pAnUzlyDo->SetUsed();
    step.m_pDocAnPrjPop->SetUsed();
    structure.RemoveUnusedLookups();
    structure.SetEmptyFilter();
    structure.OpenOrThrow();

    for (NsrkCard card : cards) {
        // Normalizing before IsSelected keeps the labels out of the search; otherwise the
        // selection text 'gestor' would match each card.
        card.Normalize();
        ++m_nFound;
        if (!IsSelected(card))
            continue;
        measures.AddNew();
        measures.m_nZpr = m_options.processor;
        measures.m_nAnPrjSkup = m_options.group;
        if (m_options.kartaNsrk)
            measures.m_strJeKartaNsrk = QStringLiteral("A");
        if (m_options.katList)
            measures.m_strJeKatList = QStringLiteral("A");
        measures.m_strIdeNcrs = card.ncrs;
        measures.m_strNazAnPrj = card.name.left(kTextLength);
        // The goal is kept twice: whole as RTF, and its first 255 characters as plain text.
        SetRtf(*measures.m_pDocAnPrjPop, card.goal);
        measures.m_strPoznAnPrj = card.goal.left(kTextLength);
        measures.m_strProvadi = card.gestor.left(kTextLength);
        measures.m_strSpolupr = card.cooperating.left(kTextLength);
        // Joined from the split lines, so blank lines of the cell are gone; without notes the memo
        // is not written.
        const QString notes = card.notesLines.join(u'\n');
        if (!notes.isEmpty())
            _ZyrFieldStdStringToMemoLongBinary(notes, measures.m_pAnPrjRoz->m_pTxtPozn->m_DataTxt);
        if (!measures.Update())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit opatření ") + card.name.left(kTextLength) +
                            QStringLiteral(" !"));
        // Read only after Update, because the structure rows below point to the saved measure
        // through this key.
        const long measure = measures.GetKey();
        // Numbering starts over for each measure: three content lines get 1, 2 and 3, an empty
        // content gets no rows.
        long position = 0;
        for (const QString& line : card.contentLines) {
            structure.AddNew();
            structure.m_nAnPrjVys = measure;
            structure.m_nPorPrjStru = ++position;
            step.m_strNazAnPrj = line.left(kTextLength);
            SetRtf(*step.m_pDocAnPrjPop, line);
            step.m_nZpr = m_options.processor;
            if (!structure.Update())
                ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit opatření ") + line.left(kTextLength) +
                                QStringLiteral(" !"));
        }
        ++m_nInserted;
    }
}
