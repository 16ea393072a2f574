/*
 * Reads the first table of a Word document into a flat list of cell texts and writes it to the
 * catalogue, ten cells to a record. Exec counts the columns and hands each cell to HandleCell. The
 * first two cells build the identifier, the second also opens the record, and the rest fill its
 * fields until SaveRow stores it. This order is essential, since the fields may be set only after
 * FindOrCreateRow has begun an add or an edit. OpenRecordsets has to run before Exec, as m_pTpOpa
 * is used without a test.
 */
#include "codelists/view/measures/TrTpOpaFromDoc.h"

#include "codelists/RsTpOpa.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/document/ZyrDocModel.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/db/DbException.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"

#include <variant>

namespace {

// The node of the central catalogue, to which every new typical measure belongs.
constexpr long kCatalogueNode = 1;
// A longer description runs on into the second name.
constexpr int kNameLength = 250;

// Besides an empty string, the paragraph and cell end marks of Word count as empty.
bool IsEmptyCell(const QString& text)
{
    return text.isEmpty() || text == QLatin1String("\r") || text == QLatin1String("\a") ||
           text == QLatin1String("\r\a");
}

// One line of text: a semicolon would read as a separator, a paragraph break becomes one.
QString OneLine(QString text)
{
    // The semicolons go first, or the separators added next would become commas too: "a;b\rc"
    // gives "a,b; c".
    text.replace(u';', u',');
    text.replace(QStringLiteral("\r"), QStringLiteral("; "));
    return text;
}

QString CellText(const CZyrDocCell& cell)
{
    QStringList paragraphs;
    for (const CZyrDocParagraph& paragraph : cell.paragraphs)
        paragraphs << paragraph.Text();
    return paragraphs.join(u'\r');
}

} // namespace

CTrTpOpaFromDoc::CTrTpOpaFromDoc(const QString& folder)
    : m_strFolder(folder.isEmpty() ? QString::fromStdString(GetProgramFolder()) : folder)
{
}

// Defined here because unique_ptr needs the complete CRsTpOpa, which the header only declares.
CTrTpOpaFromDoc::~CTrTpOpaFromDoc() = default;

bool CTrTpOpaFromDoc::OpenRecordsets(CZyrDatabase* database)
{
    // The recordset is created once; a later call reuses it and refreshes it if it is still open.
    if (!m_pTpOpa)
        m_pTpOpa = std::make_unique<CRsTpOpa>(database);
    m_pTpOpa->InitializeWithoutLookups();
    if (m_pTpOpa->IsOpen())
        return m_pTpOpa->Requery();
    return m_pTpOpa->Open();
}

void CTrTpOpaFromDoc::CloseRecordsets()
{
    if (m_pTpOpa && m_pTpOpa->IsOpen())
        m_pTpOpa->Close();
}

bool CTrTpOpaFromDoc::TableCells(const CZyrDocModel& document, QStringList& cells)
{
    cells.clear();
    for (const CZyrDocSection& section : document.m_sections) {
        for (const CZyrDocBlock& block : section.body) {
            // Blocks other than tables are skipped, and the search ends at the first table, even
            // one without rows.
            const auto* table = std::get_if<CZyrDocTable>(&block);
            if (!table)
                continue;
            for (const CZyrDocRow& row : table->rows)
                for (const CZyrDocCell& cell : row.cells)
                    cells << CellText(cell);
            return true;
        }
    }
    return false;
}

bool CTrTpOpaFromDoc::Exec()
{
    CZyrMsWord& word = GetWord();
    if (!word.NewDocument(m_strFolder, kFileName, false, false, true))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor '") + ZyrQuotedValue(m_strFolder + kFileName) +
                        QStringLiteral("' !"));
    QStringList cells;
    const bool found = TableCells(word.GetActiveDocument().model, cells);
    // The texts are already copied, so the document is closed before the error for a missing table
    // can leave the method.
    word.CloseDocument();
    if (!found)
        ZyrThrowDbError(QStringLiteral("Nebyla nalezena buňka tabulky !"));
    // Moving on from the last cell opens a new row, whose first cell is empty.
    cells << QString();

    m_strIdentifier.clear();
    int column = 0;
    for (const QString& cell : cells) {
        // An empty first cell ends the import, even if rows follow. With two full rows there are
        // 21 cells: numbers 1 to 20 save two records, and the added empty one stops the loop.
        if (column == 0 && IsEmptyCell(cell))
            break;
        if (!HandleCell(column, cell))
            return false;
        if (++column == kColumns) {
            SaveRow();
            column = 0;
        }
    }
    return true;
}

bool CTrTpOpaFromDoc::HandleCell(int column, const QString& cell)
{
    // The cell is a constant reference, so trimming and cutting work on a copy.
    QString text = cell.trimmed();
    const bool empty = IsEmptyCell(text);
    CRsTpOpa& row = *m_pTpOpa;
    // The text columns and their maximum lengths from column 3 on.
    const struct
    {
        QString* target;
        int maximum;
        bool oneLine;
    } plain[] = {
        {&row.m_strToNariz, 250, false}, {&row.m_strToOrgan, 150, false}, {&row.m_strToSpolup, 150, false},
        {&row.m_strToNormy, 250, true},  {&row.m_strToStav, 150, true},   {&row.m_strToNcrs, 250, false},
        {&row.m_strToPozn, 250, false},
    };
    switch (column) {
    case 0:
        // The dot is added only if missing, so "3" and "3." followed by "2" both give "3.2.".
        if (!text.endsWith(u'.'))
            text += u'.';
        m_strIdentifier = text;
        return true;
    case 1:
        if (!empty) {
            if (!text.endsWith(u'.'))
                text += u'.';
            m_strIdentifier += text;
        }
        // The identifier is complete only now, and the columns to come need the record open.
        return FindOrCreateRow();
    case 2:
        if (empty)
            ZyrThrowDbError(QStringLiteral("Nalezen prázdný popis pro opatření ") + m_strIdentifier +
                            QStringLiteral(" !"));
        // The limit is twice kNameLength. A description of 300 characters puts 250 into the first
        // name and 50 into the second; a short one leaves the second empty.
        if (!CheckLength(column, text, 500))
            return false;
        text = OneLine(text);
        row.m_strNazTpOpa = text.left(kNameLength);
        row.m_strNaz2TpOpa = text.mid(kNameLength);
        return true;
    default:
        break;
    }
    // Columns 3 to 9 map to entries 0 to 6. The table, this offset and kColumns have to change
    // together, or the index would leave the array.
    const auto& target = plain[column - 3];
    // Clearing comes first, so an empty cell also erases the old text of an existing measure.
    target.target->clear();
    if (column == 6)
        row.m_strToPredp.clear();
    if (empty)
        return true;
    if (!CheckLength(column, text, target.maximum))
        return false;
    *target.target = target.oneLine ? OneLine(text) : text;
    return true;
}

bool CTrTpOpaFromDoc::FindOrCreateRow()
{
    CRsTpOpa& row = *m_pTpOpa;
    // The recordset is closed so that it can open again with the filter for this identifier.
    if (row.IsOpen())
        row.Close();
    row.SetFilter(QStringLiteral("IdeTpOpa = ") + SqlTextLiteral(m_strIdentifier));
    if (!row.Open())
        return false;
    // Only a new record gets its code, node and identifier here; an existing one keeps them and
    // goes on to have its texts replaced.
    if (row.IsEOF()) {
        row.AddNew();
        row.m_nKodTpOpa = 0;
        row.m_nUzlu = kCatalogueNode;
        row.m_strIdeTpOpa = m_strIdentifier;
    } else {
        row.Edit();
    }
    return true;
}

bool CTrTpOpaFromDoc::CheckLength(int column, QString& text, int maximum)
{
    // A text of exactly the maximum length passes without a question.
    if (text.size() <= maximum)
        return true;
    const QString question = QStringLiteral("V opatření ") + m_strIdentifier + QStringLiteral(", sloupci ") +
                             QString::number(column) + QStringLiteral(" je více než maximum, tedy ") +
                             QString::number(maximum) + QStringLiteral(" znaků !\n\n") + text +
                             QStringLiteral("\n\nPokračovat ?");
    // No is the default button, so cutting the text takes a deliberate yes.
    if (!AskYesNo(question, EZyrDefaultButton::No))
        return false;
    text.truncate(maximum);
    return true;
}

void CTrTpOpaFromDoc::SaveRow()
{
    bool saved = false;
    try {
        // An exception is shown first and then takes the same path as a false result: the pending
        // change is dropped and the error raised names the measure.
        saved = m_pTpOpa->Update();
    } catch (const CDBException& e) {
        ShowMessage(e.m_strError, EZyrMessage::SqlError);
    }
    if (!saved) {
        m_pTpOpa->CancelUpdate();
        ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit opatření ") + m_strIdentifier + QStringLiteral(" !"));
    }
}
