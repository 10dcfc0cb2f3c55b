#pragma once
// Helpers of the language tests: writing fixture files and showing a table as one string.

#include "lang/LanguageTable.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <fstream>
#include <string>

// The table as one line: each section as "[name]{entry|entry}", in order.
inline std::string Dump(const LanguageTable& table)
{
    std::string text;
    for (const auto& section : table.sections()) {
        text += "[" + section.name + "]{";
        for (std::size_t i = 0; i < section.entries.size(); ++i)
            text += (i == 0 ? "" : "|") + section.entries[i].line;
        text += "}";
    }
    return text;
}

// A temporary folder that fixture files are written into; removed with the object.
class FixtureFolder
{
public:
    std::string path(const std::string& name) const
    {
        return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    // Writes bytes, exactly, to the named file and answers its path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string file = path(name);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::string root() const { return m_dir.path().toStdString(); }

private:
    QTemporaryDir m_dir;
};
