#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;

// Runs the step inside the file dialog that the next modal call opens; the step ends the dialog.
void InTheFileDialog(const std::function<void(QFileDialog*)>& step);

// Shows the folder with all its files in the dialog's detail view and waits until the dialog has
// listed them with their types, as the user sees them; the types of the named files (shorter when
// some were never listed).
QStringList ListFolder(QFileDialog* dialog, const QString& folder, const QStringList& names);
