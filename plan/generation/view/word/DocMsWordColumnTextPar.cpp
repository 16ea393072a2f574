/*
 * Writes a table cell that holds an owner's name and, below it, the list of that owner's
 * parameters. BuildText prepares one recordset for the chosen kind of owner; WriteCell then
 * filters, opens, reads and closes that same recordset for each table row. Without a prior
 * BuildText the cell holds the name alone.
 */
#include "plan/generation/view/word/DocMsWordColumnTextPar.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsWord.h"
#include "product/core/RsTypy.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/services/RsSluzby.h"
#include "registers/services/RsSluzbyPar.h"

namespace {

constexpr int kLeft = 0;
constexpr long kFetchRows = 50;

// The owner lookup initialised and used, the parameter type used, the rest removed; bulk rows over the columns.
template <class TParameters, class TOwner>
std::unique_ptr<CZyrRecordset> Prepare(std::unique_ptr<TParameters> parameters, TOwner TParameters::*owner,
                                       const QString& columns)
{
    // The member pointer selects the owner lookup, so one template serves three unrelated
    // parameter classes. Both lookups must be marked as used before the unused ones are removed:
    // the filter needs the owner's name and the sort needs the type's.
    parameters->Initialize();
    ((*parameters).*owner)->Initialize();
    ((*parameters).*owner)->SetUsed();
    parameters->m_pTypyPar->SetUsed();
    parameters->SetMultiFetch(kFetchRows, columns);
    parameters->RemoveUnusedLookups();
    parameters->SetSort(QStringLiteral("NazTypu"));
    return parameters;
}

} // namespace

CDocMsWordColumnTextPar::CDocMsWordColumnTextPar(const QString& field, int headerId, int width)
    : CZyrMsWordColumn(field, headerId, width, kLeft)
{
}

CDocMsWordColumnTextPar::~CDocMsWordColumnTextPar()
{
    // WriteCell closes the list itself, so it is still open here only if an exception ended the
    // writing early.
    if (m_pParameters && m_pParameters->IsOpen())
        m_pParameters->Close();
}

void CDocMsWordColumnTextPar::BuildText(EKind kind, long node, CZyrDatabase* database)
{
    m_eKind = kind;
    m_nNode = node;
    // WriteCell reads these columns by name, so a column dropped here would be missing there.
    const QString columns = QStringLiteral("NazTypu, Pozn, HodnParNum, HodnParText");
    switch (kind) {
    case kMeans:
        m_strNameColumn = QStringLiteral("NazProstr");
        m_pParameters = Prepare(std::make_unique<CRsProstrPar>(database), &CRsProstrPar::m_pProstr, columns);
        break;
    case kServices:
        m_strNameColumn = QStringLiteral("NazSluzby");
        m_pParameters = Prepare(std::make_unique<CRsSluzbyPar>(database), &CRsSluzbyPar::m_pSluzby, columns);
        break;
    case kResources:
        m_strNameColumn = QStringLiteral("NazAnZdroje");
        // Resources fetch one column more than the other two kinds, HodnParDat.
        m_pParameters = Prepare(std::make_unique<CRsAnZdrojePar>(database), &CRsAnZdrojePar::m_pAnZdroje,
                                columns + QStringLiteral(", HodnParDat"));
        break;
    }
}

QString CDocMsWordColumnTextPar::ValueText(CZyrRecordset& parameters) const
{
    // The services' parameters have no computed value text; theirs is made as the means' is.
    if (m_eKind == kServices)
        return parameters.GetFieldTextByName(QStringLiteral("HodnParNum")) +
               parameters.GetFieldTextByName(QStringLiteral("HodnParText"));
    return parameters.GetFieldTextByName(QStringLiteral("varHodnPar"));
}

void CDocMsWordColumnTextPar::WriteCell(CZyrRecordset& recordset, CZyrMsWord& word)
{
    CZyrMsWordColumn::WriteCell(recordset, word);
    if (!m_pParameters)
        return;
    // Owners are matched by name, not by key. Owners of the same name in the node therefore share
    // one list, and each of their rows shows all of it.
    const QString owner = FieldText(recordset);
    if (owner.isEmpty())
        return;
    CZyrRecordset& parameters = *m_pParameters;
    // SetFilter starts a new condition for each row; the name is then added as a quoted literal,
    // so an apostrophe in it does not end the string.
    parameters.SetFilter(
        SqlKeyTerm(parameters.GetSourceName() + QStringLiteral(".nUzlu"), QLatin1StringView(" = "), m_nNode));
    parameters.AddFilter(m_strNameColumn + QStringLiteral(" = ") + SqlTextLiteral(owner));
    // A list that cannot be read leaves the name alone.
    if (!parameters.Open())
        return;
    // Remembers whether the last parameter had a note. If so, an empty paragraph separates it from
    // the next parameter; parameters without notes follow each other directly.
    bool previousNote = false;
    for (bool first = true; !parameters.IsEOF(); parameters.MoveNextRow(), first = false) {
        // The heading is written with the first row only, so an owner without parameters gets no
        // heading. The first paragraph ends the name's line and the second leaves a gap.
        if (first) {
            word.TypeParagraph();
            word.TypeParagraph();
            word.TypeBoldText(QStringLiteral("Parametry:"));
            word.TypeParagraph();
        }
        if (previousNote)
            word.TypeParagraph();
        word.TypeText(parameters.GetFieldTextByName(QStringLiteral("NazTypu")) + QStringLiteral(": ") +
                      ValueText(parameters));
        word.TypeParagraph();
        const QString note = parameters.GetFieldTextByName(QStringLiteral("Pozn"));
        if (!note.isEmpty()) {
            word.TypeText(QStringLiteral("- ") + note);
            word.TypeParagraph();
        }
        previousNote = !note.isEmpty();
    }
    // Closed so that the next table row can open the list with its own filter.
    parameters.Close();
}
