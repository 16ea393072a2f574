#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"
#include "registers/resources/ZdrojeProstrCopyNames.h"

// "Kopírování zdroje věcného prostředku": asks whether to copy the material-means resource, showing
// its name and identifier, and for the new identifier and name within their length limits.
class CZdrojeProstrCopyDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8529;

    explicit CZdrojeProstrCopyDialog(const SZdrojeProstrCopyNames& names, QWidget* parent = nullptr);

    // "Ano": the typed identifier and name are taken.
    void accept() override;

    // The dialog over the active window; false unless answered "Ano", which brings the typed
    // identifier and name back.
    static bool Ask(SZdrojeProstrCopyNames& names);

    SZdrojeProstrCopyNames m_names;
};
