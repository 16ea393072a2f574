#pragma once

#include <QDate>
#include <QList>
#include <QString>

// What the transfer wizard starts with and what its pages collected: the command fills the
// presets, the wizard's pages fill the rest, and the command's run reads it after Finish.
struct CTrWizPrenChoice
{
    // Dialog ids of the wizard's pages, where a preset may open it.
    static constexpr int kPageDirection = 8452;
    static constexpr int kPageExportFile = 8447;
    static constexpr int kPageImport = 8454;
    static constexpr int kPageStore = 8638;

    int startPage = kPageDirection;
    // The node's private key file, which signs an export and deciphers an import.
    QString privateKeyFile;

    // 0 export, 1 import.
    int direction = 0;
    int exportMode = 0;

    // ---- Export.
    bool sign = false;
    bool encrypt = false;
    QString keyPassword;
    QString targetNodeGid;
    // 0 hazardous substances, 1 organisations, 2 resources.
    int dataGroup = 0;
    QList<long> selectedNodes;
    bool ownNodeSelected = false;
    // The kind of an export without personal data, and what its note names.
    int kind = 0;
    QString department;
    QString branch;
    QDate dateFrom;
    QDate dateTo;
    QString storeIdent;
    long storeKey = 0;
    QString fileName;
    QString note;
    QString profileCaption;
    bool ftpUpload = false;
    bool updateCheck = false;
    // The crisis-plan document branch: the chapter chosen in the document's tree (0: none).
    long kpChapter = 0;
    bool kpWithSubchapters = true;
    // The workbook branch: the node chosen (-1: none), the processor narrowing the threats (-1:
    // none) and the ticked workbook sheets in their order, each with its row condition.
    long excelNode = -1;
    long excelProcessor = -1;
    struct SExcelSheet
    {
        int number = 0;
        QString condition{};
    };
    QList<SExcelSheet> excelSheets;

    // ---- Import.
    QString importFile;
    bool fullRestore = false;
    bool refuseUnknownNodes = false;
    bool ownNodeBatch = false;
    bool workbookOnly = false;
    bool fileSigned = false;
    bool fileEncrypted = false;
    bool fileIsNst = false;
    QString importPassword;
    QString headerDbName;
    QString headerDbVersion;
    QString senderNodeGid;
    // The decrypted copy of an encrypted XML file; it lives as long as the wizard.
    QString decryptedXmlFile;
};

// The wizard of the transfer command, shown modally; the user-interface layer supplies it.
class CTrWizPrenSheet
{
public:
    virtual ~CTrWizPrenSheet() = default;
    // Runs the wizard from the choice's presets and start page; true after Finish, with the
    // choice filled from the pages.
    virtual bool Run(CTrWizPrenChoice& choice) = 0;
};
