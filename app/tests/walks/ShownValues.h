#pragma once

#include <QString>
#include <map>
#include <utility>

class CZyrRecordView;
class QWidget;

// What a form shows of its record, control by control (by control id): the text of an edit or a combo, the state
// of a check box or a radio group; a number by its value, so that "1,5" and "1.5" are the same.
using CShownValues = std::map<int, QString>;

// The values that the form's own field controls show, on every tab.
CShownValues WalkShownValues(const CZyrRecordView* form);

// Whether the control is an edit whose text is a number: a duration shows its units and is compared as its text.
bool WalkShowsNumber(QWidget* control);

// The value that the control shows for the text, as WalkShownValues compares it.
QString WalkValueOf(QWidget* control, const QString& text);

// The controls of both whose values differ, by id, with the value before and after (a form of an existing record may
// have other controls than the form of a new one).
std::map<int, std::pair<QString, QString>> WalkDifferences(const CShownValues& before, const CShownValues& after);
