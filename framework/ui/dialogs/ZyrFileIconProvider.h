#pragma once

#include <QFileIconProvider>

// The icons and type names of a file dialog's entries, told from their names alone: listing a folder
// never opens a file to look at its content, since a close of any descriptor of a file drops the
// record locks the process holds on it (the embedded database's among them).
class CZyrFileIconProvider : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
