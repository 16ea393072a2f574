/*
 * Looks up the typed name among the rows of its node, in a new recordset of the lookup's class,
 * and compares the stored type with the key chosen in the combo. Whatever leaves nothing to
 * compare, such as an empty name or a failed open, lets the name pass.
 */
#include "registers/resources/view/ResourcesTypedName.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"

#include <algorithm>
#include <memory>

bool ResourcesNameFitsType(const CZyrRecordset& lookup, const QString& nameColumn, const QString& typeColumn,
                           const QString& name, const CZyrComboBoxWithN* types, long node)
{
    if (name.isEmpty() || !types || types->currentText().isEmpty())
        return true;
    // A recordset of its own keeps these filters and this row out of the form's lookup.
    const std::unique_ptr<CZyrRecordset> rows = lookup.CreateSameClass(lookup.GetDatabase());
    rows->InitializeWithoutLookups();
    rows->AddFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node));
    rows->AddFilter(nameColumn + QStringLiteral(" = ") + SqlTextLiteral(name));
    if (!rows->Open() || rows->IsEOF())
        return true;
    const auto& columns = rows->GetColumns();
    const auto type = std::ranges::find(columns, typeColumn, &CZyrColumn::name);
    if (type == columns.end())
        return true;
    // The type column has to be bound to a long member. With 3 stored and key 5 chosen, the box
    // opens and the result is false.
    const long stored = *static_cast<const long*>(type->member);
    if (stored == types->GetSelectedKey())
        return true;
    ZyrWarn(QStringLiteral("\"%1\" je v číselníku uveden s jiným typem než \"%2\" !\n\nZvolte jeho typ nebo zadejte "
                           "jiný název.")
                .arg(name, types->currentText()));
    return false;
}
