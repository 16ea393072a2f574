/*
 * Resolves, before any row, the organisation that the rows are filed under. BeforeImport keeps the
 * key that FindOrMakeProcessor returns, and ProcessorOrg hands it to the derived sheets, so a
 * sheet that overrides BeforeImport has to call this one too.
 */
#include "sheets/view/railoperator/ExcelTableQXR.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/railoperator/QxrOperator.h"

void CExcelTableQXR::BeforeImport()
{
    m_nProcessorOrg = FindOrMakeProcessor();
}

long CExcelTableQXR::ProcessorOrg() const
{
    if (!ZyrIsSetKey(m_nProcessorOrg))
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen zpracovatel !"));
    return m_nProcessorOrg;
}

QString CExcelTableQXR::WithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    // Blanks here are spaces at the end: " ab  " becomes " ab", a closing tab stays, and a text of
    // spaces becomes empty.
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}

long CExcelTableQXR::FindOrMakeProcessor()
{
    CRsZpr processor(GetExchange()->GetDatabase());
    processor.Initialize();
    UseFoundOrMade(*processor.m_pOrg);
    processor.RemoveUnusedLookups();
    const QString department = QString::fromUtf16(kQxrDepartment);
    processor.SetFilter(MakeNodeCondition(processor) + QStringLiteral(" AND ") +
                        SqlTextEquals(processor.GetSourceName() + QStringLiteral(".NazZpr"), department));
    processor.OpenOrThrow();
    if (processor.IsEOF()) {
        processor.AddNew();
        processor.m_strNazZpr = department;
        processor.m_pOrg->m_strNazOrg = QString::fromUtf16(kQxrOrganisation);
        processor.Update();
    }
    // Read after the Update and before the Close, so a found row and a new one both give their
    // key.
    const long org = processor.m_nOrg;
    processor.Close();
    return org;
}
