/*
 * Runs Qt's own dialog, not the native one, for picking files and for picking a folder. The
 * constructors keep the settings, and the QFileDialog lives just for the length of DoModal.
 * Results are stored after acceptance, so a cancelled run leaves the earlier answer as it was.
 */
#include "framework/ui/dialogs/ZyrFileDialog.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/dialogs/ZyrFileIconProvider.h"

#include <QDir>
#include <QFileDialog>

CZyrFileDialog::CZyrFileDialog(bool bOpen, const QString& defaultExt, const QString& fileName, bool bMultiSelect,
                               const QString& filter, QWidget* parent)
    : m_bOpen(bOpen), m_strDefaultExt(defaultExt), m_strFileName(fileName), m_bMultiSelect(bMultiSelect),
      m_strFilter(filter), m_pParent(parent)
{
}

// Walks the parts in pairs of description and patterns: "Texty|*.txt;*.log||" splits into "Texty",
// "*.txt;*.log" and two empty parts, and gives "Texty (*.txt *.log)". An empty description ends
// the walk, and a last part without a partner is ignored.
QString CZyrFileDialog::ToNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // The description usually names the patterns already.
        filters << (parts[i].contains(u'(') ? parts[i] : parts[i] + QStringLiteral(" (") + patterns + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

int CZyrFileDialog::DoModal()
{
    // The provider outlives the dialog, whose folder model asks it from a thread of its own.
    CZyrFileIconProvider icons;
    QFileDialog dialog(m_pParent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(!m_bOpen ? QFileDialog::AnyFile
                                : (m_bMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    dialog.setDefaultSuffix(m_strDefaultExt);
    if (!m_strFilter.isEmpty())
        dialog.setNameFilter(ToNameFilters(m_strFilter));
    if (!m_strFileName.isEmpty())
        dialog.selectFile(m_strFileName);
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    m_files = dialog.selectedFiles();
    return IDOK;
}

CZyrFolderDialog::CZyrFolderDialog(const QString& title, const QString& initialFolder, QWidget* parent)
    : m_strTitle(title), m_szInitial(initialFolder), m_pParent(parent)
{
}

int CZyrFolderDialog::DoModal()
{
    CZyrFileIconProvider icons;
    QFileDialog dialog(m_pParent, m_strTitle);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!m_szInitial.isEmpty()) {
        const QDir initial(m_szInitial);
        QDir parent = initial;
        // The dialog opens in the parent so that the initial folder is an entry that can be
        // selected; at a root cdUp fails and the directory is left alone.
        if (parent.cdUp())
            dialog.setDirectory(parent);
        dialog.selectFile(initial.absolutePath());
    }
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    const QStringList chosen = dialog.selectedFiles();
    // Acceptance with nothing selected is neither IDOK nor IDCANCEL, and GetPath keeps its earlier
    // value.
    if (chosen.isEmpty())
        return -1;
    m_szPath = QDir::toNativeSeparators(chosen.first());
    return IDOK;
}
