/*
 * Opens Qt's folder and file choosers or, when a provider is set for that kind of dialog, returns
 * the provider's answer without calling Qt. Both providers share one mutex, which is held just
 * long enough to copy the function, so a provider may take its time or replace itself while it
 * answers.
 */
#include "Oskelt/StandardDialogs.h"

#include <mutex>

namespace Kelvor::Gui {
namespace {

std::mutex g_mutex;
StandardDialogs::DirectoryAnswerProvider g_provider;
StandardDialogs::FileAnswerProvider g_fileProvider;

} // namespace

QString StandardDialogs::getExistingDirectory(QWidget* parent, QString const& caption, QString const& startFolder,
                                              QFileDialog::Options options)
{
    DirectoryAnswerProvider provider;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        provider = g_provider;
    }
    // A folder request carries an empty filter; the parent and the options do not reach the
    // provider.
    if (provider)
        return provider(Request{caption, startFolder, {}});
    return QFileDialog::getExistingDirectory(parent, caption, startFolder, options);
}

void StandardDialogs::SetDirectoryAnswerProvider(DirectoryAnswerProvider provider)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_provider = std::move(provider);
}

QString StandardDialogs::getOpenFileName(QWidget* parent, QString const& caption, QString const& startFolder,
                                         QString const& filter)
{
    FileAnswerProvider provider;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        provider = g_fileProvider;
    }
    if (provider)
        return provider(Request{caption, startFolder, filter});
    return QFileDialog::getOpenFileName(parent, caption, startFolder, filter);
}

void StandardDialogs::SetFileAnswerProvider(FileAnswerProvider provider)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fileProvider = std::move(provider);
}

} // namespace Kelvor::Gui
