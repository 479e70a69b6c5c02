/*
 * Sends drag-enter and drop events to a shown widget and checks which paths come back through its
 * openFiles signal. The tests build images, links, pipes or folders in a temporary directory, pass
 * their paths to one shared helper, and compare the lists the signal carried. What is kept from a
 * drop has to arrive as a single list in drop order, and a drop that yields nothing must raise no
 * signal.
 */
#include "BriskenUI/UI/Workspace/DropStackedWidget.h"

#include "QuietShow.h"

#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace Kelvor::Brisken::Test {
namespace {

class DropStackedWidgetTest : public testing::Test {
protected:
    QString Image(QString const& name, char const* format)
    {
        // The file is really encoded in the given format, so it is an image by content as well as
        // by name.
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(dir.File(name), format));
        return dir.File(name);
    }

    // Drops the paths, in order, as a file manager does.
    std::vector<QList<QString>> Drop(QStringList const& paths)
    {
        std::vector<QList<QString>> emitted;
        // The connection lasts as long as the widget while the list it fills belongs to this call,
        // so a test drops once per fixture.
        QObject::connect(&widget, &DropStackedWidget::openFiles,
                         [&emitted](std::shared_ptr<QList<QString>> files) { emitted.push_back(*files); });
        QuietShow(widget);
        QMimeData data;
        QList<QUrl> urls;
        for (QString const& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns after the event is handled, so the signal has to be raised inside the
        // drop itself to be counted.
        QCoreApplication::sendEvent(&widget, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &drop);
        EXPECT_TRUE(drop.isAccepted());
        return emitted;
    }

    Kelvor::TestSupport::TempDir dir;
    DropStackedWidget widget;
};

TEST_F(DropStackedWidgetTest, ImagesAreTakenInOrderPastATextFileAndAFolderThatLoops)
{
    // The names sort in the opposite order to the drop, so a widget that sorted its paths would
    // fail here.
    QString const first = Image("b_first.jpg", "JPEG");
    QString const second = Image("a_second.png", "PNG");
    QFile text(dir.File("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a photo");
    text.close();
    ASSERT_TRUE(QDir(dir.File("")).mkpath("loop"));
    // The link leads from loop back to its parent, so following it would go round through
    // loop/up/loop without end and meet both images again.
    ASSERT_EQ(::symlink("..", QFile::encodeName(dir.File("loop/up")).constData()), 0);

    auto const emitted = Drop({first, dir.File("notes.txt"), dir.File("loop"), second});
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (QList<QString>{first, second}));
}

// A pipe named like a photo, dropped alone or found in a dropped folder, is passed on, never opened,
// so that the readability check names it to the user rather than dropping it in silence.
TEST_F(DropStackedWidgetTest, APipeNamedLikeAPhotoIsPassedOnForTheCheckToName)
{
    ASSERT_TRUE(QDir(dir.File("")).mkpath("folder"));
    QString const inside = dir.File("folder/inside.jpg");
    QString const alone = dir.File("alone.png");
    // Opening a pipe for reading blocks until someone writes to it, so a widget that tried to read
    // one would hang here.
    for (auto const& pipe : {inside, alone})
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    auto const emitted = Drop({dir.File("folder"), alone});
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (QList<QString>{inside, alone}));
}

TEST_F(DropStackedWidgetTest, ADropWithNothingToOpenEmitsNothing)
{
    ASSERT_TRUE(QDir(dir.File("")).mkpath("empty"));
    // An empty result means no signal at all; a signal carrying an empty list would count as one
    // entry.
    EXPECT_TRUE(Drop({dir.File("empty")}).empty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
