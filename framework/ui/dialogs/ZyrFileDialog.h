#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's file dialog, which can return many files at once.
class CZyrFileDialog
{
public:
    // filter in the program's form: "Popis|*.ext;*.ext2|Popis 2|*.x||".
    CZyrFileDialog(bool bOpen, const QString& defaultExt, const QString& fileName, bool bMultiSelect,
                   const QString& filter, QWidget* parent = nullptr);

    // IDOK or IDCANCEL.
    int DoModal();
    // The chosen files with their folders; one for a dialog without multiple selection.
    QStringList GetPathNames() const { return m_files; }
    QString GetPathName() const { return m_files.value(0); }

    // The filter in the file dialog's form.
    static QString ToNameFilters(const QString& filter);

private:
    bool m_bOpen;
    QString m_strDefaultExt;
    QString m_strFileName;
    bool m_bMultiSelect;
    QString m_strFilter;
    QWidget* m_pParent;
    QStringList m_files;
};

// The folder browser as a common dialog: it opens with the initial folder selected and answers
// the chosen folder.
class CZyrFolderDialog
{
public:
    CZyrFolderDialog(const QString& title, const QString& initialFolder = QString(), QWidget* parent = nullptr);

    void SetInitialFolder(const QString& path) { m_szInitial = path; }
    // IDOK with the chosen folder in GetPath, IDCANCEL leaving it unchanged.
    int DoModal();
    QString GetPath() const { return m_szPath; }

private:
    QString m_strTitle;
    QString m_szInitial;
    QString m_szPath;
    QWidget* m_pParent;
};
