#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <shapefil.h>

// Writes a new shapefile with only those shapes of a base file whose dBase attributes meet one or
// two conditions, so that the selection can serve as a base file of its own. Files only: no table
// changes. A failure after the old output was deleted leaves the files it had created.
class CTrExportShpCondition : public CZyrTransaction
{
public:
    // A field compared with a typed value; an empty field is no condition, an empty operator "=".
    struct SCondition
    {
        QString strField = {};
        QString strOperator = {};
        QString strValue = {};
    };
    // What the user is asked: the input (shown only), the output and the two conditions.
    struct SChoice
    {
        QString strInputName = {};
        QString strOutputName = {};
        SCondition first = {};
        SCondition second = {};
    };
    // Shows the choice to the user, who may change it; false unless confirmed with OK.
    using Ask = std::function<bool(SChoice& choice)>;

    CTrExportShpCondition(const QString& inputName, Ask ask);
    ~CTrExportShpCondition() override;

    // The names are checked and the conditions asked for.
    bool DoPrepare() override;
    bool Exec() override;

    // Whether the record's attribute meets the condition, the attribute on the left of the
    // operator; a field the table does not have meets every condition.
    static bool MatchesCondition(DBFHandle table, int record, const SCondition& condition);

    const SChoice& GetChoice() const { return m_choice; }

private:
    // Warns, closes what is open and fails.
    bool Fail(const QString& text);
    void CloseFiles();
    bool WriteShapes();

    Ask m_ask;
    SChoice m_choice;
    QString m_strInputDbf;
    QString m_strOutputDbf;
    QString m_strOutputShx;
    SHPHandle m_hInput = nullptr;
    DBFHandle m_hInputDbf = nullptr;
    SHPHandle m_hOutput = nullptr;
    DBFHandle m_hOutputDbf = nullptr;
};
