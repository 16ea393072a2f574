#pragma once

#include "sheets/view/base/ExcelTable.h"

#include <QString>

class CRsSpoje;

// The base of the sheets that take in contact lists kept by outside bodies in their own layouts:
// a person's name often stands in one cell with its academic and service titles.
class CExcelTableContacts : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    // A written name taken apart: its two words (which one is the surname the sheet decides) and
    // the titles found before and after it.
    struct SPersonName
    {
        QString first;
        QString second;
        QString titlesBefore;
        QString titlesAfter;
    };

    // The ministry organisation whose persons the staff lists keep.
    static constexpr char16_t kMinistryOrgName[] = u"Resort Bravo";

    // Every known title is cut out of the text, also inside a word, compound titles first; the
    // row fails when more than two words are left.
    static SPersonName SplitPersonName(const QString& text);
    // When the name holds the search text, the titles get the appended text; every occurrence of
    // the search text leaves the name.
    static void ExtractTitle(QString& name, QString& titles, const QString& appended, const QString& search);

protected:
    // One contact of a person as a list gives it. The crisis and permanent-address flags are
    // written only when given.
    struct SPersonContact
    {
        long person = 0;
        const char16_t* kind = nullptr;
        long order = 0;
        QString main;
        QString text;
        QString description;
        QString crisis{};
        QString permanent{};
    };

    // The text trimmed and cut to the size of the recordset's column.
    static QString FitToField(const QString& text, const CZyrRecordset& set, const QString& column);
    // The key of the own node's ministry organisation; the import fails when the node has none.
    long FindMinistryOrg();
    // The key of the contact kind of the GUID.
    long ContactKind(const char16_t* guid) const;
    // Writes the contact unless the person has it already; then a flag given "A" is raised and
    // the description appended.
    void MergePersonContact(CRsSpoje& contacts, const SPersonContact& contact);
    // Deletes the table's rows of the condition, logged for the peers.
    void DeleteLogged(const QString& table, const QString& guidColumn, const QString& condition);
    // Asks before an import that replaces registers the user did not name; No ends it.
    static void ConfirmReplace(const QString& question);
};
