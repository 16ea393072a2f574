#pragma once

#include <QString>
#include <QTemporaryFile>

// A file that an operation writes under a temporary name in its folder and that takes its
// name only when the operation succeeded: a failure or a cancel leaves neither the target nor
// the temporary file, so that nothing half written can pass for a good file.
class CZyrTargetFile
{
public:
    explicit CZyrTargetFile(const QString& target);

    // The temporary file to write; fails with the target's name when it cannot be made.
    QString Path() const { return m_temporary.fileName(); }
    // Gives the written file the target's name.
    void Commit();

private:
    QString m_strTarget;
    QTemporaryFile m_temporary;
};
