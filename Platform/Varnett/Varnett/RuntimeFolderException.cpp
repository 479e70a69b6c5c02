/*
 * Turns the reasons carried in TagRefused back into a list and builds the start-up message from
 * it, one reason a line.
 */
#include "Varnett/RuntimeFolderException.h"

#include <QCoreApplication>

namespace Kelvor::App {

QStringList RuntimeFolderException::Refused() const
{
    // The pointer is null when the exception was thrown without the tag; the list is then empty.
    // "/a: full\n/b: denied" gives two entries.
    std::string const* refused = boost::get_error_info<TagRefused>(*this);
    return refused ? QString::fromStdString(*refused).split('\n', Qt::SkipEmptyParts) : QStringList();
}

QString RuntimeFolderException::UserText() const
{
    auto tr = [](char const* text) { return QCoreApplication::translate("Kelvor::App::RuntimeFolderException", text); };
    return tr("Brisken cannot start: it found no folder of yours where its running copies can find each "
              "other. It tried:") +
           "\n" + Refused().join('\n') + "\n\n" +
           tr("Free some space on one of these disks, or make one of these folders yours and writable, then "
              "start Brisken again.");
}

} // namespace Kelvor::App
