#pragma once

#include "setup/ZyrSetCategory.h"

#include <QString>

class CZyrSetPlacement;
class CZyrSetPrompt;
struct SZyrSetVersionInfo;

// Whether an extracted file replaces the one of the same name in its destination: by version and
// language, else by time, with the main program protected by questions. Consecutive entries of one
// category form a group, whose flags carry the decisions from file to file.
class CZyrSetFileRules
{
public:
    // The files are copied through the run's placement.
    CZyrSetFileRules(CZyrSetPrompt& prompt, CZyrSetPlacement& placement);

    // Starts a new group when the category differs from the current one.
    void SetCategory(EZyrSetCategory category);
    EZyrSetCategory GetCategory() const { return m_category; }
    // After each file: the next one of the group is no longer its first.
    void EndFile() { m_bFirstOfGroup = false; }

    // Copies newFolder + name to existingFolder + name, replaces it or leaves it.
    void Apply(const QString& newFolder, const QString& existingFolder, const QString& name);

    // Whether the groups of the driver manager and of the driver asked for their installation.
    bool IsInstallDriverManager() const { return m_bInstallDriverManager; }
    bool IsInstallJetDriver() const { return m_bInstallJetDriver; }

private:
    void SetGroupDecision(bool install, bool overwrite, bool skip);
    void ApplyVersions(const SZyrSetVersionInfo& fresh, const SZyrSetVersionInfo& existing, const QString& name);
    // Copies after the question about a file in use, when it is one.
    void CopyUnlessInUse();
    bool IsMainProgram(const QString& name) const;
    bool IsSettingsFile(const QString& name) const;
    bool ConfirmOverwriteOlder(const QString& name, const SZyrSetVersionInfo& fresh,
                               const SZyrSetVersionInfo& existing);
    bool ConfirmOverwriteSame(const QString& name, const SZyrSetVersionInfo& existing);
    void RejectNewerInTarget(const QString& name, const SZyrSetVersionInfo& fresh, const SZyrSetVersionInfo& existing);
    bool AskUseNewLanguage(const QString& name, const SZyrSetVersionInfo& fresh, const SZyrSetVersionInfo& existing);

    CZyrSetPrompt& m_prompt;
    CZyrSetPlacement& m_placement;
    EZyrSetCategory m_category = kSetCatTarget;
    bool m_bFirstOfGroup = true;
    bool m_bOverwriteExisting = false;
    bool m_bSkipExisting = false;
    bool m_bInstallDriverManager = false;
    bool m_bInstallJetDriver = false;
    // The file of the current decision.
    QString m_strNew;
    QString m_strExisting;
};
