/*
 * Builds the one-line text of a contact person out of several columns, each added with the
 * separator that follows it. OnFieldsReset collects them from the person's row and then from its
 * mobile and telephone details.
 */
#include "registers/organisations/view/contacts/KontaktEd.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrBoundColumn.h"

void QelAddRowFields(CZyrEditMultiFields& edit, CZyrRecordset* pSet,
                     std::initializer_list<std::pair<const char*, const char*>> columns)
{
    for (const auto& [column, separator] : columns) {
        // A column the recordset does not declare is skipped. The member is cast to QString
        // without a check, so name text columns only.
        if (const CZyrBoundColumn field = ZyrFindBoundColumn(pSet, QString::fromLatin1(column)))
            edit.AddField(static_cast<QString*>(field.Member()), field.pSet, QString::fromLatin1(separator));
    }
}

void CKontaktEd::OnFieldsReset()
{
    // The persons are a table of a module above this one, known here by its name.
    CZyrRecordset* person = GetRecordset();
    // Without a person's row the edit gets no fields.
    if (!person || person->GetDefaultSQL() != QLatin1String("Osoby"))
        return;
    // A full name reads "Ing. Jan Novák CSc., " and the contacts follow.
    QelAddRowFields(*this, person, {{"TitulPred", " "}, {"Jmeno", " "}, {"Prijmeni", " "}, {"TitulZa", ", "}});
    for (const QString& relation : {QStringLiteral("Osoby_Mobil"), QStringLiteral("Osoby_Telefon")}) {
        if (CZyrRecordset* contact = person->FindDetail(relation))
            QelAddRowFields(*this, contact, {{"KodSpoje", ", "}, {"PopisSpoje", ", "}});
    }
}
