/*
 * Decides whether a freshly extracted file replaces the one at its destination. The extraction
 * calls SetCategory before each file and Apply once the file lies in the temporary folder. Apply
 * copies a file that is absent from the destination, otherwise follows the overwrite or skip flag
 * in force, and failing both compares versions, or modification times when a version is missing.
 * The flags outlive a single file and are dropped when the category changes, so one answer can
 * settle the following files. A refusal that must end the installation is thrown as
 * CZyrSetException.
 */
#include "setup/ZyrSetFileRules.h"

#include "setup/ZyrSetException.h"
#include "setup/ZyrSetInstallFile.h"
#include "setup/ZyrSetPlacement.h"
#include "setup/ZyrSetPrompt.h"
#include "setup/ZyrSetStrings.h"
#include "setup/ZyrSetVersionInfo.h"

#include <QFileInfo>

namespace {

const QString kEarlyEnd = QStringLiteral("Předčasné ukončení !");

QString FoundInTarget(const QString& kind)
{
    return QStringLiteral("V cílovém adresáři byla nalezena ") + kind + QStringLiteral(" verze aplikace '") +
           ZyrSetString(kIdsSetAppTitle) + QStringLiteral("' !\n\n");
}

// Later, or unknown on either side.
bool IsNewerByTime(const QString& fresh, const QString& existing)
{
    const QDateTime freshTime = QFileInfo(fresh).lastModified();
    const QDateTime existingTime = QFileInfo(existing).lastModified();
    // Equal times do not count as newer, so the existing file stays. The fresh file carries the
    // time of its cabinet entry, which the extraction sets before the rules run.
    return !freshTime.isValid() || !existingTime.isValid() || freshTime > existingTime;
}

} // namespace

CZyrSetFileRules::CZyrSetFileRules(CZyrSetPrompt& prompt, CZyrSetPlacement& placement)
    : m_prompt(prompt), m_placement(placement)
{
}

void CZyrSetFileRules::SetCategory(EZyrSetCategory category)
{
    // Decisions last only through a run of files of one category; a different category in between
    // clears them, even if the earlier one comes back later.
    if (category != m_category) {
        m_bOverwriteExisting = false;
        m_bSkipExisting = false;
        m_bFirstOfGroup = true;
    }
    m_category = category;
    // An existing file of this kind is never replaced.
    if (category == kSetCatSystemSkip)
        m_bSkipExisting = true;
}

void CZyrSetFileRules::SetGroupDecision(bool install, bool overwrite, bool skip)
{
    // Outside the two ODBC categories this does nothing, so callers can report a decision for any
    // file. Within them only the first file of the group decides for the rest.
    if ((m_category != kSetCatOdbcManager && m_category != kSetCatOdbcDriver) || !m_bFirstOfGroup)
        return;
    m_bOverwriteExisting = overwrite;
    m_bSkipExisting = skip;
    (m_category == kSetCatOdbcManager ? m_bInstallDriverManager : m_bInstallJetDriver) = install;
}

bool CZyrSetFileRules::IsMainProgram(const QString& name) const
{
    return name == ZyrSetString(kIdsSetAppTitle);
}

bool CZyrSetFileRules::IsSettingsFile(const QString& name) const
{
    return name == ZyrSetString(kIdsSetAppTitle) + QStringLiteral(".INI");
}

// Both folders must end with "/", as the name is simply appended. The two full paths are kept in
// members because CopyUnlessInUse reads them from there.
void CZyrSetFileRules::Apply(const QString& newFolder, const QString& existingFolder, const QString& name)
{
    m_strNew = newFolder + name;
    m_strExisting = existingFolder + name;
    // A missing file is copied whatever the flags say, so even a kSetCatSystemSkip file is
    // installed when there is none yet.
    if (!QFileInfo::exists(m_strExisting)) {
        SetGroupDecision(true, true, false);
        m_placement.Copy(m_strNew, m_strExisting);
        return;
    }
    // The settings file holds what its user set: an update never replaces it, whatever it is told for the group.
    if (IsSettingsFile(name))
        return;
    // With only the skip flag set the existing file stays and no version is read.
    if (m_bSkipExisting || m_bOverwriteExisting) {
        if (m_bOverwriteExisting)
            CopyUnlessInUse();
        return;
    }
    // Skipping is the group's starting decision; ApplyVersions replaces it when the versions turn
    // out newer or equal.
    SetGroupDecision(false, false, true);
    const std::optional<SZyrSetVersionInfo> fresh = SZyrSetVersionInfo::Read(m_strNew);
    const std::optional<SZyrSetVersionInfo> existing = SZyrSetVersionInfo::Read(m_strExisting);
    if (fresh && existing)
        ApplyVersions(*fresh, *existing, name);
    else if (IsNewerByTime(m_strNew, m_strExisting))
        CopyUnlessInUse();
}

void CZyrSetFileRules::ApplyVersions(const SZyrSetVersionInfo& fresh, const SZyrSetVersionInfo& existing,
                                     const QString& name)
{
    // Versions compare as bytes: "10.0" comes before "9.0".
    const int order = fresh.fileVersion.toLatin1().compare(existing.fileVersion.toLatin1());
    // Fresh "5.2" over existing "5.1" gives a positive order: an ODBC group is then set to
    // overwrite, and the main program needs the user's consent first.
    if (order > 0) {
        SetGroupDecision(true, true, false);
        if (ConfirmOverwriteOlder(name, fresh, existing))
            CopyUnlessInUse();
    } else if (order == 0) {
        // Equal versions set neither flag, so later files of the group are compared one by one.
        SetGroupDecision(false, false, false);
        if (!ConfirmOverwriteSame(name, existing))
            return;
        // At equal versions a different language is put to the user, for whichever file it is. In
        // the same language only the main program is copied again, and other files stay as they
        // are.
        if (fresh.LanguageName() != existing.LanguageName()) {
            if (AskUseNewLanguage(name, fresh, existing)) {
                SetGroupDecision(true, true, false);
                CopyUnlessInUse();
            }
        } else if (IsMainProgram(name))
            CopyUnlessInUse();
    } else
        RejectNewerInTarget(name, fresh, existing);
}

void CZyrSetFileRules::CopyUnlessInUse()
{
    // The question comes up only for a file in use. Yes goes on to the copy all the same, while No
    // throws and ends the installation.
    if (ZyrSetInstallFile::IsInUse(m_strExisting) &&
        !m_prompt.Ask(QStringLiteral("Soubor '") + m_strExisting + QStringLiteral("'") +
                          QStringLiteral("\n je právě používán a nelze vymazat !\n\n") +
                          QStringLiteral("Chcete, aby přesto instalace pokračovala ?"),
                      QStringLiteral("Soubor používán"), EZyrSetButtons::YesNo, false))
        throw CZyrSetException(QStringLiteral(" Instalace je ukončena !"));
    m_placement.Copy(m_strNew, m_strExisting);
}

bool CZyrSetFileRules::ConfirmOverwriteOlder(const QString& name, const SZyrSetVersionInfo& fresh,
                                             const SZyrSetVersionInfo& existing)
{
    if (!IsMainProgram(name))
        return true;
    if (!m_prompt.Ask(FoundInTarget(QStringLiteral("starší")) + QStringLiteral("Starší verze: ") +
                          existing.fileVersion + QStringLiteral("\nNová verze: ") + fresh.fileVersion +
                          QStringLiteral("\n\nChcete, aby byla starší verze přepsána,\n") +
                          QStringLiteral("i když to bude znamenat ztrátu dat z původní verze ?"),
                      QStringLiteral("Novější verze"), EZyrSetButtons::YesNo, false))
        throw CZyrSetException(kEarlyEnd);
    // Consent covers the files that follow in the same category: Apply then overwrites existing
    // ones without comparing versions, except the settings file.
    m_bOverwriteExisting = true;
    return true;
}

bool CZyrSetFileRules::ConfirmOverwriteSame(const QString& name, const SZyrSetVersionInfo& existing)
{
    if (!IsMainProgram(name))
        return true;
    if (!m_prompt.Ask(FoundInTarget(QStringLiteral("stejná")) + QStringLiteral("Verze: ") + existing.fileVersion +
                          QStringLiteral("\n\nChcete, aby byla současná verze v cílovém adresáři přepsána,\n") +
                          QStringLiteral("i když to bude znamenat ztrátu dat ?"),
                      QStringLiteral("Stejné verze"), EZyrSetButtons::YesNo, false))
        throw CZyrSetException(kEarlyEnd);
    m_bOverwriteExisting = true;
    return true;
}

void CZyrSetFileRules::RejectNewerInTarget(const QString& name, const SZyrSetVersionInfo& fresh,
                                           const SZyrSetVersionInfo& existing)
{
    // Any other file that is newer in the target is kept silently and the installation goes on;
    // only a newer main program stops it.
    if (!IsMainProgram(name))
        return;
    m_prompt.ShowBox(FoundInTarget(QStringLiteral("novější")) + QStringLiteral("Současná verze: ") +
                         existing.fileVersion + QStringLiteral("\nKopírovaná verze: ") + fresh.fileVersion +
                         QStringLiteral("\n\nInstalace bude proto ukončena !\n"),
                     QStringLiteral("Starší verze"));
    throw CZyrSetException(kEarlyEnd);
}

bool CZyrSetFileRules::AskUseNewLanguage(const QString& name, const SZyrSetVersionInfo& fresh,
                                         const SZyrSetVersionInfo& existing)
{
    return m_prompt.Ask(
        QStringLiteral("Soubor '") + name + QStringLiteral("' existuje v té samé verzi ale v různých jazycích !\n\n") +
            QStringLiteral("Původní jazyk: ") + existing.LanguageName() + QStringLiteral("\nNový jazyk: ") +
            fresh.LanguageName() + QStringLiteral("\n\nChcete, aby byl použit nový jazyk ?"),
        QStringLiteral("Různé jazyky"), EZyrSetButtons::YesNo, true);
}
