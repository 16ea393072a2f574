#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>

// A file that an operation writes under a temporary name in its folder and that takes its
// name only when the operation succeeded: a failure or a cancel leaves neither the target nor
// the temporary file, so that nothing half written can pass for a good file. The running
// operation holds a lock on its temporary file; what a killed run left (a temporary file that
// nobody holds) is removed by the next operation in that folder and by the next start.
class CZyrTargetFile
{
public:
    explicit CZyrTargetFile(const QString& target);
    ~CZyrTargetFile();

    // The temporary file to write; fails with the target's name when it cannot be made.
    QString Path() const { return m_pTemporary->fileName(); }
    // Gives the written file the target's name.
    void Commit();

    // Removes the temporary files in the folder that no running operation holds.
    static void RemoveStaleTemporaries(const QString& folder);
    // Removes the stale temporary files in every folder that operations wrote into since they were last cleared.
    static void RemoveStaleTemporariesOfEarlierRuns();

private:
    QString m_strTarget;
    // Open for the operation's life: its descriptor holds the lock.
    std::unique_ptr<QTemporaryFile> m_pTemporary;
};

// Fails for a write into the file that the system refused with the error number: a full disk
// says so, any other refusal names the system's reason.
[[noreturn]] void ZyrThrowWriteFailure(const QString& file, int error);
