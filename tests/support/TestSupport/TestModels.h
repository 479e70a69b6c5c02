#pragma once

#include "Velmora/ModelManifest.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Kelvor::TestSupport {

// Folder of Debian's ONNX operator test models.
inline std::string const ONNX_TEST_MODELS = "/usr/share/libonnx-testdata/data/node/";

// Model files in a test folder and the test manifest that lists them; the shipped manifest is back when
// the object goes.
class TestModels {
public:
    explicit TestModels(std::string folder) : m_folder(std::move(folder)) {}
    ~TestModels() { Core::ModelManifest::SetManifest(std::nullopt); }
    TestModels(TestModels const&) = delete;
    TestModels& operator=(TestModels const&) = delete;

    // Copies a file in under that name and lists it; options go into its entry.
    std::string Copy(std::string const& source, std::string const& name,
                     std::map<std::string, std::string> const& options = {})
    {
        std::string const path = m_folder + "/" + name;
        QFile::remove(QString::fromStdString(path));
        EXPECT_TRUE(QFile::copy(QString::fromStdString(source), QString::fromStdString(path))) << source;
        List(name, options);
        return path;
    }

    // Writes a file under that name and lists it.
    std::string Write(std::string const& name, std::string const& bytes,
                      std::map<std::string, std::string> const& options = {})
    {
        std::string const path = m_folder + "/" + name;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        List(name, options);
        return path;
    }

    // Lists the file of the test folder as it is now.
    void List(std::string const& name, std::map<std::string, std::string> const& options = {})
    {
        ListFile(m_folder + "/" + name, options);
    }

    // Lists a file of any folder, under its file name, as it is now.
    void ListFile(std::string const& path, std::map<std::string, std::string> const& options = {})
    {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        std::string const name = QFileInfo(file).fileName().toStdString();
        QByteArray const bytes = file.readAll();
        m_entries[name] = Core::ModelManifest::Entry{static_cast<std::uint64_t>(bytes.size()),
                                                     Core::Sha256Hex(bytes.constData(), bytes.size()), options};
        Core::ModelManifest::SetManifest(m_entries);
    }

    void Unlist(std::string const& name)
    {
        m_entries.erase(name);
        Core::ModelManifest::SetManifest(m_entries);
    }

private:
    std::string m_folder;
    Core::ModelManifest::Entries m_entries;
};

} // namespace Kelvor::TestSupport
