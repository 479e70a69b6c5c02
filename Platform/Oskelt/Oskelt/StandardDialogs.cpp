#include "Oskelt/StandardDialogs.h"

#include <mutex>

namespace Kelvor::Gui {
namespace {

std::mutex g_mutex;
StandardDialogs::DirectoryAnswerProvider g_provider;

} // namespace

QString StandardDialogs::getExistingDirectory(QWidget* parent, QString const& caption, QString const& startFolder,
                                              QFileDialog::Options options)
{
    DirectoryAnswerProvider provider;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        provider = g_provider;
    }
    if (provider)
        return provider(Request{caption, startFolder});
    return QFileDialog::getExistingDirectory(parent, caption, startFolder, options);
}

void StandardDialogs::SetDirectoryAnswerProvider(DirectoryAnswerProvider provider)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_provider = std::move(provider);
}

} // namespace Kelvor::Gui
