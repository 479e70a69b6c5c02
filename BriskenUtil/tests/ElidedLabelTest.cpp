#include "BriskenUtil/UI/ElidedLabel.h"
#include "BriskenUtil/UI/ElidedLabelWithExtention.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Kelvor::Brisken::Tests {
namespace {

QChar const ELLIPSIS(0x2026);
QString const PHOTO = QStringLiteral("IMG_20200105_123456.jpg");

class ElidedLabelTest : public ::testing::Test {
protected:
    template <typename Label>
    std::unique_ptr<Label> Make()
    {
        auto label = std::make_unique<Label>(nullptr);
        label->show();
        return label;
    }
};

TEST_F(ElidedLabelTest, FittingFileNameShowsWhole)
{
    auto label = Make<ElidedLabelWithExtention>();
    label->SetOriginText(PHOTO);
    EXPECT_EQ(label->text(), PHOTO);
    EXPECT_EQ(label->GetOriginText(), PHOTO);
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(ElidedLabelTest, NarrowFileNameKeepsExtensionAfterEllipsis)
{
    auto label = Make<ElidedLabelWithExtention>();
    label->setMaximumWidth(label->fontMetrics().horizontalAdvance(PHOTO) / 2);
    label->SetOriginText(PHOTO);
    QString const shown = label->text();
    EXPECT_TRUE(shown.endsWith(QString(ELLIPSIS) + "jpg")) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("IMG_")) << shown.toStdString();
    EXPECT_LT(shown.size(), PHOTO.size());
    EXPECT_EQ(label->toolTip(), PHOTO);
}

TEST_F(ElidedLabelTest, OwnerUpdateAfterNarrowingShortens)
{
    auto label = Make<ElidedLabelWithExtention>();
    label->SetOriginText(PHOTO);
    ASSERT_EQ(label->text(), PHOTO);
    label->setMaximumWidth(label->fontMetrics().horizontalAdvance(PHOTO) / 2);
    label->UpdateViewText();
    EXPECT_TRUE(label->text().endsWith(QString(ELLIPSIS) + "jpg")) << label->text().toStdString();
}

TEST_F(ElidedLabelTest, NameWithoutExtension)
{
    auto label = Make<ElidedLabelWithExtention>();
    label->SetOriginText("README");
    EXPECT_EQ(label->text(), "README");
    EXPECT_EQ(label->GetOriginText(), "README");
    EXPECT_TRUE(label->toolTip().isEmpty());

    label->setMaximumWidth(label->fontMetrics().horizontalAdvance("README") / 2);
    label->UpdateViewText();
    EXPECT_TRUE(label->text().endsWith(ELLIPSIS)) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), "README");
}

TEST_F(ElidedLabelTest, ResizeShortensAndWidensAgain)
{
    auto label = Make<ElidedLabel>();
    QString const text = QStringLiteral("A rather long album title for a narrow label");
    int const full = label->fontMetrics().horizontalAdvance(text);
    label->resize(full * 2, 20);
    label->SetOriginText(text);
    ASSERT_EQ(label->text(), text);

    label->resize(full / 3, 20);
    EXPECT_TRUE(label->text().endsWith(ELLIPSIS)) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), text);

    label->resize(full * 2, 20);
    EXPECT_EQ(label->text(), text);
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(ElidedLabelTest, ElideModeWaitsForNextUpdate)
{
    auto label = Make<ElidedLabel>();
    QString const text = QStringLiteral("Beginning of the text and its very end");
    label->resize(label->fontMetrics().horizontalAdvance(text) / 2, 20);
    label->SetOriginText(text);
    QString const before = label->text();
    ASSERT_TRUE(before.endsWith(ELLIPSIS));

    label->SetElideMode(Qt::ElideMiddle);
    EXPECT_EQ(label->text(), before);

    label->UpdateViewText();
    EXPECT_FALSE(label->text().endsWith(ELLIPSIS)) << label->text().toStdString();
    EXPECT_TRUE(label->text().contains(ELLIPSIS));
    EXPECT_TRUE(label->text().endsWith("end")) << label->text().toStdString();
}

class LabelTranslator : public QTranslator {
public:
    QString translate(char const* context, char const* source, char const* = nullptr, int = -1) const override
    {
        if (QByteArray(context) == "Kelvor::Brisken::ElidedLabel" && QByteArray(source) == "Open the photo")
            return QStringLiteral("Открыть фотографию в отдельном окне");
        return QString();
    }
};

TEST_F(ElidedLabelTest, FittingTextShowsItsTranslation)
{
    LabelTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto label = Make<ElidedLabel>();
    label->resize(2000, 20);
    label->SetOriginText("Open the photo");
    EXPECT_EQ(label->text(), QStringLiteral("Открыть фотографию в отдельном окне"));
    EXPECT_TRUE(label->toolTip().isEmpty());

    label->resize(label->fontMetrics().horizontalAdvance("Open the photo") / 2, 20);
    EXPECT_TRUE(label->text().startsWith("Open")) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith(ELLIPSIS));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Открыть фотографию в отдельном окне"));
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(ElidedLabelTest, LanguageChangeUpdatesButFontChangeDoesNot)
{
    auto label = Make<ElidedLabel>();
    QString const text = QStringLiteral("Beginning of the text and its very end");
    label->resize(label->fontMetrics().horizontalAdvance(text) / 2, 20);
    label->SetOriginText(text);
    QString const before = label->text();
    label->SetElideMode(Qt::ElideLeft);

    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(label.get(), &fontChange);
    EXPECT_EQ(label->text(), before);

    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(label.get(), &languageChange);
    EXPECT_TRUE(label->text().startsWith(ELLIPSIS)) << label->text().toStdString();
}

// A style sheet's padding narrows the room for the text; the shortened text fits what is left.
TEST_F(ElidedLabelTest, TheShortenedTextFitsInsideThePadding)
{
    auto label = Make<ElidedLabel>();
    label->setStyleSheet(QStringLiteral("QLabel { padding: 0px 30px; }"));
    label->ensurePolished();
    QString const text = QStringLiteral("Summer holidays by the sea with the whole family");
    label->resize(label->fontMetrics().horizontalAdvance(text) / 2 + 60, 20);
    label->SetOriginText(text);
    EXPECT_TRUE(label->text().endsWith(ELLIPSIS)) << label->text().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_EQ(label->toolTip(), text);
}

// A file name shortened in its middle, with the extension put back after it, fits the room its label
// leaves inside the padding at every width: the name and the extension are measured apart, and their
// widths rounded apart do not add up to the width of the text shown.
TEST_F(ElidedLabelTest, AFileNameShortenedInItsMiddleFitsInsideThePaddingAtEveryWidth)
{
    auto label = Make<ElidedLabelWithExtention>();
    label->setStyleSheet(QStringLiteral("QLabel { padding: 2px 6px; }"));
    label->ensurePolished();
    label->SetElideMode(Qt::ElideMiddle);
    QStringList faults;
    for (QString const& name : {QStringLiteral("The living room on the first evening in the new flat.jpg"), PHOTO,
                                QStringLiteral("harbour_at_dawn.jpg"), QStringLiteral("astronaut-half.jpeg")})
        for (int width = 40; width <= 200; ++width) {
            label->setMaximumWidth(width);
            label->resize(width, 21);
            label->SetOriginText(name);
            QString const shown = label->text();
            int const room = label->contentsRect().width();
            int const needed = std::max(label->fontMetrics().horizontalAdvance(shown),
                                        label->fontMetrics().boundingRect(shown).width() - 1);
            if (needed > room)
                faults << QStringLiteral("%1 at %2 px: \"%3\" needs %4 px of %5")
                              .arg(name)
                              .arg(width)
                              .arg(shown)
                              .arg(needed)
                              .arg(room);
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.size()
                                  << " too wide, the first: " << faults.mid(0, 5).join('\n').toStdString();
}

} // namespace
} // namespace Kelvor::Brisken::Tests
