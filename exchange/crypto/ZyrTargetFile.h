#pragma once

#include <QString>
#include <QTemporaryFile>

// A file that an operation writes under a temporary name in its folder and that takes its
// name only when the operation succeeded: a failure or a cancel leaves neither the target nor
// the temporary file, so that nothing half written can pass for a good file. What a killed run
// left under such a name beside the same target is removed by the next one.
class CZyrTargetFile
{
public:
    explicit CZyrTargetFile(const QString& target);

    // The temporary file to write; fails with the target's name when it cannot be made.
    QString Path() const { return m_temporary.fileName(); }
    // Gives the written file the target's name.
    void Commit();

private:
    void RemoveLeftovers() const;

    QString m_strTarget;
    QTemporaryFile m_temporary;
};

// Fails for a write into the file that the system refused with the error number: a full disk
// says so, any other refusal names the system's reason.
[[noreturn]] void ZyrThrowWriteFailure(const QString& file, int error);
