#pragma once

#include <QString>

// Standard error of the process into a file while the object lives.
class CCapturedStandardError
{
public:
    explicit CCapturedStandardError(const QString& path);
    ~CCapturedStandardError() { Restore(); }
    CCapturedStandardError(const CCapturedStandardError&) = delete;
    CCapturedStandardError& operator=(const CCapturedStandardError&) = delete;

    // What was written so far; the capture ends.
    QString Text();

private:
    void Restore();

    QString m_strPath;
    int m_nSaved = -1;
};
