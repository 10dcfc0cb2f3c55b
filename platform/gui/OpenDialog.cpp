/*
 * Turns filter strings made of "description|patterns" pairs into Qt name filters. It runs a
 * file-open dialog that remembers the last chosen file and its folder for the next call.
 */
#include "platform/gui/OpenDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

QStringList NameFiltersFromPairs(const QString& pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // A trailing description without patterns is dropped: "Pictures|*.bmp;*.jpg|All|*.*" gives
    // "Pictures (*.bmp *.jpg)" and "All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& raw : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = raw.trimmed();
            if (!pattern.isEmpty())
                patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        filters << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

OpenDialog::OpenDialog(QString filterPairs)
    : m_nameFilters(NameFiltersFromPairs(filterPairs))
{}

std::optional<QString> OpenDialog::execute(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(m_nameFilters);
    if (!m_folder.isEmpty())
        dialog.setDirectory(m_folder);
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);
    // A cancel leaves the remembered file and folder unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    m_fileName = dialog.selectedFiles().constFirst();
    // The next call opens the dialog in this folder with this file selected.
    m_folder = QFileInfo(m_fileName).absolutePath();
    return m_fileName;
}

}  // namespace platform
