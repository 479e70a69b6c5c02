/*
 * Turns the tags carried by a catalogue-opening exception into a translated message and shows it
 * in a modal box. The accessors read the tags, the text function joins heading, path, reason and
 * remedy, and the box function displays the result. The problem value picks both the reason and
 * the remedy, so a new value needs a case in each of the two switches.
 */
#include "BriskenUI/Engine/Application/CatalogueOpenException.h"

#include "Oskelt/AlertBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

namespace Kelvor::Brisken {

namespace {

QString Tr(char const* text)
{
    // Free functions have no tr() of their own, so the context is named here. A text without a
    // translation under this context comes back unchanged.
    return QCoreApplication::translate("Kelvor::Brisken::CatalogueOpenException", text);
}

bool IsPlaceDatabase(QString const& file)
{
    // Only the last path component counts: "/data/GeoDatabase.db" matches, "/data/Brisken.db" does
    // not.
    return QFileInfo(file).fileName() == QStringLiteral("GeoDatabase.db");
}

QString Reason(CatalogueProblem problem)
{
    switch (problem) {
    case CatalogueProblem::Damaged:
        return Tr("The file is damaged: it is not a database that Brisken can read.");
    case CatalogueProblem::Newer:
        return Tr("The file was written by a newer version of Brisken.");
    case CatalogueProblem::Unreadable:
        return Tr("The file cannot be read: your user is not allowed to read it, or the disk failed.");
    case CatalogueProblem::DiskFull:
        return Tr("The disk that holds it is full.");
    case CatalogueProblem::ReadOnly:
        return Tr("The file, its folder or its disk is read-only.");
    }
    // Reached only by a value outside the enum. Without a default label, compilers can warn about
    // an enumerator that has no case.
    return {};
}

QString Remedy(CatalogueProblem problem)
{
    switch (problem) {
    case CatalogueProblem::Damaged:
        return Tr("Restore the file from a backup, or move it out of its folder to start with a new one.");
    case CatalogueProblem::Newer:
        return Tr("Start the newer version of Brisken, which can open it.");
    case CatalogueProblem::Unreadable:
        return Tr("Make sure that your user can read and write the file, then start Brisken again.");
    case CatalogueProblem::DiskFull:
        return Tr("Free some space on that disk, then start Brisken again.");
    case CatalogueProblem::ReadOnly:
        return Tr("Make the file and its folder writable for your user, then start Brisken again.");
    }
    return {};
}

} // namespace

CatalogueProblem CatalogueOpenException::Problem() const
{
    // The pointer is null when the thrower attached no problem tag; Unreadable then stands in, so
    // the message still has a reason and a remedy.
    auto const* problem = boost::get_error_info<TagCatalogueProblem>(*this);
    return problem ? *problem : CatalogueProblem::Unreadable;
}

QString CatalogueOpenException::File() const
{
    return QString::fromStdString(GetFilename(*this));
}

QString CatalogueProblemText(CatalogueOpenException const& e)
{
    QString const what = IsPlaceDatabase(e.File()) ? Tr("Brisken cannot open its place database:")
                                                   : Tr("Brisken cannot open its catalogue:");
    return what + "\n" + e.File() + "\n\n" + Reason(e.Problem()) + "\n\n" + Remedy(e.Problem()) + "\n\n" +
           Tr("The file has been left as it was.");
}

void ShowCatalogueProblem(CatalogueOpenException const& e)
{
    Util::AlertBox box(Util::AlertBox::Critical, Tr("Brisken cannot start"), CatalogueProblemText(e),
                       QMessageBox::Close, nullptr);
    // Only the label changes: the button stays the standard Close button, which is why the default
    // below is still set by that value.
    if (auto* quit = box.GetMessageBox().button(QMessageBox::Close))
        quit->setText(Tr("Quit"));
    box.SetDefaultButton(QMessageBox::Close);
    box.Exec();
}

} // namespace Kelvor::Brisken
