/*
 * Builds the overview table of the selected measures. The shared selection sets filter and sort,
 * the recordset then passes to the table, and the chapter's widths decide which columns are added
 * before the export writes them.
 */
#include "plan/generation/view/word/KwPrnsrk.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnPrj.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/DocMsWordColumns.h"
#include "plan/generation/view/WtKpDoc.h"
#include "plan/generation/view/word/NsrkSelection.h"

#include <memory>

namespace {

// The chapter's widths are millimetres, the table's thousandths of a centimetre.
constexpr long kWidthUnit = 100;
constexpr int kLeft = 0;

// Binds a table column to the chapter field that holds its width, so one loop can serve all
// columns.
struct SOverviewColumn
{
    long CRsKpObj::*width;
    const char* field;
    const char* header;
    // True for a field that holds a document's key; the column class then prints the document's
    // text.
    bool document = false;
};

const SOverviewColumn kColumns[] = {
    {.width = &CRsKpObj::m_nInt001, .field = "IdeNcrs", .header = "NCRS"},
    {.width = &CRsKpObj::m_nInt002, .field = "NazAnPrj", .header = "Název opatření"},
    {.width = &CRsKpObj::m_nInt003, .field = "nDocAnPrjPop", .header = "Cíl", .document = true},
    {.width = &CRsKpObj::m_nInt004, .field = "Provadi", .header = "Gestor"},
    {.width = &CRsKpObj::m_nInt005, .field = "Spolupr", .header = "Spolupracuje"},
};

} // namespace

void CKwPrnsrk::Write()
{
    const CRsKpObj& chapter = Chapter();
    auto measures = std::make_unique<CRsAnPrj>(GetDatabase());
    measures->InitializeWithoutLookups();
    // The selection must be set before the recordset moves into the table, because the pointer
    // here is empty afterwards.
    QelSetNsrkSelection(*measures, chapter, kNsrkCardFlag);
    CWtKpDoc table(GetWord(), &chapter);
    table.SetRecordset(std::move(measures));
    for (const SOverviewColumn& column : kColumns) {
        const long width = chapter.*column.width;
        // A NULL width holds a null marker, which is no width either.
        if (!ZyrIsSetKey(width) || width == CWtKpDoc::kNoWidth)
            continue;
        const QString field = QString::fromLatin1(column.field);
        const QString header = QString::fromUtf8(column.header);
        // A width of 45 mm becomes 45 * 100 = 4500, which is 4.5 cm.
        const int cellWidth = static_cast<int>(width * kWidthUnit);
        if (column.document)
            table.AddColumn(std::make_unique<CDocMsWordColumnPopText>(field, header, cellWidth));
        else
            table.AddColumn(std::make_unique<CZyrMsWordColumn>(field, header, cellWidth, kLeft));
    }
    // The export reports failure by its result, while a writer must leave by exception.
    if (!table.Export())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vložit přehled opatření NSRK!"));
}
