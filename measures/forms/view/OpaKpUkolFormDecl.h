#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QString>

// The control table of the task form, with the actual times and the forces in action for the solver, and the
// aliases of the requirements' rows that the table's columns and the form's rows share. Only the form's own
// sources include it.
namespace OpaKpUkolDecl {

// The requirements' rows and their resources under aliases of their own, so that each page's
// fields find their own row. The forces in action keep the table's name: their state is read by it.
inline const QString kProstrRow = QStringLiteral("AnHranyPozProstr");
inline const QString kSilyRow = QStringLiteral("AnHranyPozSily");
inline const QString kSkuRow = QStringLiteral("AnHranyPoz");

CZyrFormDecl Declaration(bool solver);

} // namespace OpaKpUkolDecl
