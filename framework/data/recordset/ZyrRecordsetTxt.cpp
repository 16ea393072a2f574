/*
 * Loads the rows of one master into a single text and writes that text back as one row per line.
 * Open reads the rows and joins them; AddNew and Edit keep the text they started from, and Update
 * compares against it to decide whether to replace the stored lines. A failed write leaves the
 * edit mode set, so Update can be called again.
 */
#include "framework/data/recordset/ZyrRecordsetTxt.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrTransactionScope.h"

CZyrRecordsetTxt::CZyrRecordsetTxt(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // The recordset's own key and its master key are the same member, so setting one sets the
    // other.
    SetKeyMember(&m_nMasterKey);
    m_pMasterKey = &m_nMasterKey;
}

bool CZyrRecordsetTxt::Open()
{
    SetMultiFetch(GetTextBatchSize(), GetFetchColumns().isEmpty() ? GetTextColumns() : GetFetchColumns());
    if (!CZyrRecordset::Open())
        return false;
    ReadText();
    return true;
}

void CZyrRecordsetTxt::ReadText()
{
    QStringList lines;
    // The text is taken from field 1, so a class that supplies other columns must keep the text
    // there.
    for (MoveFirstRow(); !IsEOF(); MoveNextRow())
        lines << GetFieldText(1, false, true);
    m_strText = lines.join(QStringLiteral("\r\n"));
    MoveFirstRow();
}

void CZyrRecordsetTxt::AddNew()
{
    if (IsReadOnly())
        return;
    // Starting a new record during an unfinished edit first drops the unsaved text, so the copy
    // kept below is not that of the abandoned edit.
    if (m_nEditMode != noMode)
        m_strText = m_strSavedText;
    m_strSavedText = m_strText;
    m_strText.clear();
    m_bTextChanged = false;
    ClearComputedFields();
    m_nEditMode = addnew;
    SetDefaultValues();
}

void CZyrRecordsetTxt::Edit()
{
    // A repeated Edit is ignored; it would otherwise take the half-edited text as the starting
    // point.
    if (IsReadOnly() || m_nEditMode != noMode)
        return;
    m_strSavedText = m_strText;
    m_nEditMode = edit;
}

bool CZyrRecordsetTxt::Update()
{
    if (IsReadOnly() || !BeforeSave() || m_nEditMode == noMode)
        return true;
    try {
        WriteText();
        m_nEditMode = noMode;
        AfterUpdate(true);
    } catch (const CDBException&) {
        AfterUpdate(false);
        throw;
    }
    return true;
}

void CZyrRecordsetTxt::Delete()
{
    CZyrDatabase* database = GetDatabase();
    const QString condition =
        SqlAnd(SqlKeyTerm(m_strOwnerColumn, QLatin1StringView("="), m_nMasterKey), GetOpenBaseFilter());
    database->SetSqlTable(GetTableName());
    database->SetSqlWhere(condition);
    if (!database->SqlDelete())
        ZyrThrowDbError(database->GetSqlError());
}

void CZyrRecordsetTxt::WriteLines()
{
    Delete();
    CZyrDatabase* database = GetDatabase();
    database->SetSqlTable(GetTableName());
    database->SetSqlColumns(m_strOwnerColumn + QLatin1Char(',') + m_strTextColumn);
    // For example "a\r\nb\r\n" splits into "a\r", "b\r" and an empty part; the empty part is
    // dropped and the rows "a" and "b" are inserted. Splitting an empty text still gives one empty
    // part, so last() has an element to look at.
    QStringList lines = m_strText.split(QLatin1Char('\n'));
    // A text that ends with a line break has no empty last line; an empty text has no line.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!database->SqlInsert(QString::number(m_nMasterKey) + QLatin1Char(',') + SqlTextLiteral(line)))
            ZyrThrowDbError(database->GetSqlError());
    }
}

void CZyrRecordsetTxt::WriteText()
{
    if (m_strText == m_strSavedText && !m_bTextChanged)
        return;
    // All of the lines or none.
    CZyrTransactionScope scope(*GetDatabase());
    WriteLines();
    scope.Commit();
    // Cleared only after the commit, so a forced write that failed is still forced next time.
    m_bTextChanged = false;
}
