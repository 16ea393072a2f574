#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"
#include "maps/TrCopyMapPodkl.h"

// "Kopírování": asks whether to copy the map profile in memory, showing its identifier and name, and
// for the new identifier and name, each at most as long as the database's column takes.
class CMapPodklCopyDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8275;

    explicit CMapPodklCopyDialog(const CTrCopyMapPodkl::SNames& names, QWidget* parent = nullptr);

    // "Ano": the typed identifier and name are taken.
    void accept() override;

    // The dialog over the active window; false unless answered "Ano".
    static bool Ask(CTrCopyMapPodkl::SNames& names);

    CTrCopyMapPodkl::SNames m_names;
};
