#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

class QWidget;

// Radio buttons of a control table that show a value changed in another form: bound to the declared column, and
// the pair's further member.
QWidget* QelShownRadioField(const CZyrControlDecl& declaration);
QWidget* QelShownRadioMemberField(const CZyrControlDecl& declaration);
