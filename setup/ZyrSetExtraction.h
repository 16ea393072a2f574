#pragma once

#include "setup/ZyrSetCategory.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <list>
#include <vector>

class CZyrSetFileRules;
class CZyrSetProgressView;
class CZyrSetPrompt;
struct mscab_decompressor;
struct mscabd_cabinet;
struct mscabd_file;
struct mscabd_folder;

// The extraction of the cabinet chain beside the installer: each entry is written into the
// temporary folder, handed to the replacement rules for its destination and deleted. The chain
// follows each cabinet's link to the next; a chain whose later cabinets are not there yet at the
// start is counted cabinet by cabinet, with a prompt for each missing one.
class CZyrSetExtraction
{
public:
    CZyrSetExtraction(CZyrSetPrompt& prompt, CZyrSetProgressView& progress, CZyrSetFileRules& rules,
                      const QString& sourceFolder, const QString& targetFolder, const QString& tempFolder);

    // Counts the chain's files, sets the bar to two steps a file and extracts every cabinet.
    void ExtractAll();

    // Whether an entry went to the archive folder.
    bool IsArchiveSeen() const { return m_bArchiveSeen; }
    // The name of the n-th cabinet of the set.
    static QString CabinetName(int n);
    // The text of a decompressor error code.
    static QString ErrorText(int code);

private:
    // A cabinet's own entry with its folder number from the header, taken before the cabinet joins
    // a chain: the decompressor then keeps one entry of each file that spans, and the entry is
    // found again in the chain's list by its name and place.
    struct SCabinetFile
    {
        QByteArray name;
        unsigned offset;
        unsigned length;
        uint16_t folder;
        // The cabinet's place in the chain, and whether the entry's folder runs on into the next
        // cabinet, whose data it then needs.
        size_t cabinet;
        bool spanningFolder;
    };
    static bool AddOwnFiles(mscabd_cabinet& cabinet, const QString& path, size_t place,
                            std::vector<SCabinetFile>& files);
    static mscabd_file* Find(mscabd_cabinet& chain, const SCabinetFile& file);

    int CountCabinetFiles();
    // Whether the file is a cabinet, with its own file count and whether a next cabinet follows.
    bool GetCabinetInfo(const QString& path, bool& hasNext, int& fileCount);
    void ExtractChain();
    void ExtractCabinet(const QString& name);
    // Extracts one entry of the open chain.
    void ExtractFile(mscab_decompressor& decompressor, mscabd_file& file);
    // Joins the cabinet that follows the tail, prompting until it is there; names keeps its name and
    // files takes its own entries.
    mscabd_cabinet* AppendNextCabinet(mscab_decompressor& decompressor, mscabd_cabinet& tail, size_t place,
                                      std::list<QByteArray>& names, std::vector<SCabinetFile>& files);
    void OnCopyFile(const QString& entryName);
    void OnFileExtracted(const QString& tempPath);
    QString GetCategoryFolder();
    void CheckCancelAndStep();
    // Asks with OK and Cancel until the file is there; Cancel ends the installation.
    void WaitForFile(const QString& path, const QString& text, const QString& caption);

    CZyrSetPrompt& m_prompt;
    CZyrSetProgressView& m_progress;
    CZyrSetFileRules& m_rules;
    QString m_strSourceFolder;
    QString m_strTargetFolder;
    QString m_strTempFolder;
    QString m_strNextCabinet;
    SZyrSetEntry m_entry;
    bool m_bPerCabinet = false;
    bool m_bArchiveSeen = false;
    bool m_bFailed = false;
};
