#pragma once

#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

#include <QStringList>

// The list of the pictures of a node, only those of the image group that the opener chose when it
// chose one. Pictures are imported from JPEG files into the own node and the selected ones exported
// into a folder.
class CObrList : public CEntityList<CRsObr, CCodeListList>
{
public:
    CObrList();
    bool AcceptRecord(CRsObr& records) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // Each file into a new picture of the own node, named after its folder and name; stops at a
    // file without the "jpg" extension, at an unreadable file or when the user ends it after a
    // refused save.
    void ImportFiles(const QStringList& paths);
    // The selected pictures (two or more) into the folder as "<name>.jpg"; a written picture leaves
    // the selection, one the user keeps from overwriting stays in it.
    void ExportTo(const QString& folder);
};
