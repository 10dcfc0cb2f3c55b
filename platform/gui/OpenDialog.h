#pragma once
// The program's Open dialog. One object serves every caller, so the last folder and the last
// file chosen are shared between them for the life of the program.
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {

// Turns a filter written as "Description|patterns|Description|patterns" (patterns separated by
// ";") into the dialog's name filters, e.g. "All picture files (*.jpg *.bmp)". "*.*" means every
// file, also those without an extension.
QStringList NameFiltersFromPairs(const QString& pairs);

class OpenDialog
{
public:
    explicit OpenDialog(QString filterPairs);

    // Shows the dialog modally; the chosen file's full path, or nothing when cancelled.
    std::optional<QString> execute(QWidget* parent);

    const QString& fileName() const { return m_fileName; }
    const QStringList& nameFilters() const { return m_nameFilters; }

private:
    QStringList m_nameFilters;
    QString m_folder;
    QString m_fileName;
};

}  // namespace platform
