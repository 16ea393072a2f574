#pragma once

#include "setup/ZyrSetCategory.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <cstdint>
#include <list>
#include <vector>

class CZyrSetFileRules;
class CZyrSetPlacement;
class CZyrSetProgressView;
class CZyrSetPrompt;
struct mscab_decompressor;
struct mscabd_cabinet;
struct mscabd_file;
struct mscabd_folder;

// The extraction of the cabinet chain beside the installer: the whole chain is read once to check
// every entry's name, size and data, then each entry is written into the temporary folder, handed
// to the replacement rules for its destination and deleted. The chain follows each cabinet's link
// to the next; a chain whose later cabinets are not there yet at the start is counted cabinet by
// cabinet, with a prompt for each missing one. The folders it makes go through the run's placement.
class CZyrSetExtraction
{
public:
    CZyrSetExtraction(CZyrSetPrompt& prompt, CZyrSetProgressView& progress, CZyrSetFileRules& rules,
                      CZyrSetPlacement& placement, const QString& sourceFolder, const QString& targetFolder,
                      const QString& tempFolder);

    // Counts the chain's files, sets the bar to two steps a file, checks the chain and extracts
    // every cabinet.
    void ExtractAll();

    // Whether an entry went to the archive folder.
    bool IsArchiveSeen() const { return m_bArchiveSeen; }
    // The name of the n-th cabinet of the set.
    static QString CabinetName(int n);
    // The text of a decompressor error code.
    static QString ErrorText(int code);
    // The text of the code, naming the cabinet's entry it arose at.
    static QString EntryError(int code, const QString& entryName);

private:
    // A cabinet's own entry with its folder number from the header, taken before the cabinet joins
    // a chain: the decompressor then keeps one entry of each file that spans, and the entry is
    // found again in the chain's list by its name and place.
    struct SCabinetFile
    {
        QByteArray name;
        QString entryName;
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
    // Reads every cabinet of the chain from the next cabinet on, each entry checked or extracted.
    void ReadChain();
    // Whether the file is a cabinet, with its own file count and whether a next cabinet follows.
    bool GetCabinetInfo(const QString& path, bool& hasNext, int& fileCount);
    void ExtractChain();
    void ExtractCabinet(const QString& name);
    // Reads one entry of the open chain through: its name is safe, its data all there and whole.
    void CheckFile(mscab_decompressor& decompressor, mscabd_file& file);
    // Extracts one entry of the open chain.
    void ExtractFile(mscab_decompressor& decompressor, mscabd_file& file);
    // Joins the cabinet that follows the tail, prompting until it is there; names keeps its name and
    // files takes its own entries.
    mscabd_cabinet* AppendNextCabinet(mscab_decompressor& decompressor, mscabd_cabinet& tail, size_t place,
                                      std::list<QByteArray>& names, std::vector<SCabinetFile>& files);
    // Takes the cabinet's file into the chain read: one the chain names a second time is refused as damaged, as it
    // would be read for ever.
    void EnterChain(const QString& path);
    void OnCopyFile(const QString& entryName);
    void OnFileExtracted(const QString& tempPath);
    QString GetCategoryFolder();
    void CheckCancelAndStep();
    // Asks with OK and Cancel until the file is there; Cancel ends the installation.
    void WaitForFile(const QString& path, const QString& text, const QString& caption);

    CZyrSetPrompt& m_prompt;
    CZyrSetProgressView& m_progress;
    CZyrSetFileRules& m_rules;
    CZyrSetPlacement& m_placement;
    QString m_strSourceFolder;
    QString m_strTargetFolder;
    QString m_strTempFolder;
    QString m_strNextCabinet;
    // The cabinets' files of the chain read so far, as clean paths in lower case.
    QSet<QString> m_chainRead;
    SZyrSetEntry m_entry;
    bool m_bPerCabinet = false;
    bool m_bArchiveSeen = false;
    bool m_bFailed = false;
    // The reading that checks the chain, before anything is written.
    bool m_bChecking = false;
};
