/*
 * Walks the given photo folders and settles each kept original it finds there. Resolve turns the
 * name of a kept file into the path of its photo, and ResolveOne then moves the file back, removes
 * it or leaves it. Removal depends on HeldElsewhere finding the same bytes in the photo or in an
 * undo copy. Failures to move or remove are logged and the walk goes on.
 */
#include "BriskenUndo/BatchUndo/KeptOriginals.h"

#include "BriskenUtil/Util/Rename.h"
#include "BriskenUtil/Util/UndoFileHolder.h"

#include <QDir>
#include <QRegularExpression>

#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Brisken::BatchUndo {

KeptOriginals::KeptOriginals(IFileAccessLocker& locker, std::vector<ioPath> undoCopies)
    : m_locker(locker), m_undoCopies(std::move(undoCopies))
{}

void KeptOriginals::Resolve(std::vector<ioPath> const& photoFolders) const
{
    // Earlier versions kept the original beside the photo as ".<name>.<uuid>.keep".
    static QRegularExpression const besidePhoto(
        "^\\.(.+)\\.[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.keep$");
    for (auto const& folder : photoFolders) {
        if (!folder.is_directory())
            continue;
        // The list of names is complete before the loop starts, so moving or removing files does
        // not disturb it.
        for (auto const& name :
             QDir(folder.toQString()).entryList({".*.keep"}, QDir::Files | QDir::Hidden, QDir::Name)) {
            // The glob also lets through names without a uuid; the expression skips those and
            // captures the photo's name, so ".a.jpg.<uuid>.keep" belongs to "a.jpg".
            auto const match = besidePhoto.match(name);
            if (match.hasMatch())
                ResolveOne(folder / FromQString(name), folder / FromQString(match.captured(1)));
        }
        // Only the parent folder of the result is used, so the file name "photo" is a mere filler.
        ioPath const keepFolder = UndoFileHolder::GetKeepPath(folder / ioPath("photo")).parent_path();
        if (!keepFolder.is_directory())
            continue;
        for (auto const& name : QDir(keepFolder.toQString()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            ResolveOne(keepFolder / FromQString(name), folder / FromQString(name));
        // rmdir removes only an empty folder, so originals that had to stay keep theirs.
        QDir().rmdir(keepFolder.toQString());
    }
}

void KeptOriginals::ResolveOne(ioPath const& kept, ioPath const& photo) const
{
    // This test comes first: without a photo, the kept file goes back even if an undo copy has the
    // same bytes.
    if (!photo.exists()) {
        try {
            Util::Rename(m_locker, kept, photo);
            LOG(WARNING) << "The original of " << photo.utf8string() << " was put back: its edit was interrupted";
        } catch (std::exception const& e) {
            LOG(ERROR) << "Cannot put back the original of " << photo.utf8string() << ": " << DescriptionOrDefault(e);
        }
        return;
    }
    if (!HeldElsewhere(kept, photo)) {
        LOG(WARNING) << "The original of " << photo.utf8string() << " stays at " << kept.utf8string()
                     << ": no other copy holds it";
        return;
    }
    try {
        kept.remove();
    } catch (std::exception const& e) {
        LOG(WARNING) << "Cannot remove " << kept.utf8string() << ": " << DescriptionOrDefault(e);
    }
}

bool KeptOriginals::HeldElsewhere(ioPath const& kept, ioPath const& photo) const
{
    if (Util::SameFileContent(kept, photo))
        return true;
    // With no undo copies this is false, and an original that differs from its photo stays.
    return std::any_of(m_undoCopies.begin(), m_undoCopies.end(),
                       [&](ioPath const& copy) { return Util::SameFileContent(kept, copy); });
}

} // namespace Kelvor::Brisken::BatchUndo
