#pragma once

#include <initializer_list>

class QWidget;

// Puts the buttons of a field (its "..." picker and its "more" button), which the form's control
// table lays under it, on the field's row beside it; a picker is as narrow as its dots.
void QelPlaceButtonsBesideField(QWidget* content, int nFieldId, std::initializer_list<int> buttonIds);
