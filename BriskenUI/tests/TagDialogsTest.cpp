#include "CatalogueDialogsFixture.h"

#include "BriskenUI/Model/INameValidator.h"
#include "BriskenUI/UI/CreateTagDialog.h"
#include "BriskenUI/UI/IconDialog.h"

#include <QLineEdit>
#include <QListView>
#include <QToolButton>

#include <set>

namespace Kelvor::Brisken::Test {
namespace {

class NameSet : public INameValidator {
public:
    explicit NameSet(std::set<QString> taken) : m_taken(std::move(taken)) {}
    bool Validate(QString const& name) const override { return !m_taken.count(name); }

private:
    std::set<QString> m_taken;
};

class TagDialogsTest : public CatalogueDialogsTest {
protected:
    void SetUp() override
    {
        CatalogueDialogsTest::SetUp();
        m_commands = std::make_unique<CommandBus>();
    }

    void TearDown() override
    {
        m_commands.reset();
        CatalogueDialogsTest::TearDown();
    }

    // The icon paths the icon picker offers, in order.
    std::vector<QString> IconPaths()
    {
        IModelFactory::Initialaizer init;
        auto models = m_controller->CreateModel(IModelFactory::IconTag, init);
        std::vector<QString> paths;
        for (int row = 0; row < models.front()->rowCount(); ++row)
            paths.push_back(models.front()->index(row, 0).data(Qt::UserRole + 3).toString());
        qDeleteAll(models);
        return paths;
    }

    QString TagNamed(QString const& name) const
    {
        for (auto const& tag : source->GetChildDataSimple(SystemID::Tags, false))
            if (tag.name == name)
                return tag.id;
        return {};
    }

    std::unique_ptr<CommandBus> m_commands;
};

TEST_F(TagDialogsTest, ANewTagGetsTheTypedNameAndTheChosenIcon)
{
    auto const icons = IconPaths();
    ASSERT_GE(icons.size(), 3u);
    NameSet validator({"Family"});
    WhenShown<CreateTagDialog>([](CreateTagDialog& dialog) {
        auto& ok = Child<QToolButton>(dialog, "okBtn");
        EXPECT_FALSE(ok.isEnabled()) << "no name yet";
        QTest::keyClicks(&Child<QLineEdit>(dialog, "inputNameLineEdit"), "Sea");
        ClickRow(*dialog.findChild<QListView*>(), 2);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    NewTagParameters parameters{&validator, {}, {}};

    emit m_bus->getNewTagParameters(parameters);
    emit m_commands->createNewTag(LaunchMode::ContextMenu, parameters.name, parameters.icon);

    EXPECT_EQ(parameters.name, "Sea");
    EXPECT_EQ(parameters.icon, icons[2]);
    auto const id = TagNamed("Sea");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(source->GetIconPath(id), icons[2]);
}

TEST_F(TagDialogsTest, ATakenNameKeepsTheDialogOpenAndCancelLeavesTheRequestEmpty)
{
    NameSet validator({"Family"});
    bool stayedOpen = false;
    WhenShown<CreateTagDialog>([&stayedOpen](CreateTagDialog& dialog) {
        QTest::keyClicks(&Child<QLineEdit>(dialog, "inputNameLineEdit"), "Family");
        Child<QToolButton>(dialog, "okBtn").click();
        stayedOpen = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    NewTagParameters parameters{&validator, {}, {}};

    emit m_bus->getNewTagParameters(parameters);

    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(parameters.name.isEmpty());
    EXPECT_TRUE(parameters.icon.isEmpty());
}

TEST_F(TagDialogsTest, TheIconPickerStoresAnotherIconAndRefusesThePresentOne)
{
    auto const icons = IconPaths();
    ASSERT_GE(icons.size(), 2u);
    emit m_commands->createNewTag(LaunchMode::ContextMenu, "Sea", icons[1]);
    auto const id = TagNamed("Sea");
    ASSERT_FALSE(id.isEmpty());
    bool okAtStart = true;
    WhenShown<IconDialog>([&okAtStart](IconDialog& dialog) {
        okAtStart = Child<QToolButton>(dialog, "okBtn").isEnabled();
        ClickRow(*dialog.findChild<QListView*>(), 0);
        QTest::keyClick(&dialog, Qt::Key_Enter);
    });

    emit m_bus->setIconTag(LaunchMode::ContextMenu, id);

    EXPECT_FALSE(okAtStart) << "the present icon is selected and cannot be confirmed";
    EXPECT_EQ(source->GetIconPath(id), icons[0]);
}

} // namespace
} // namespace Kelvor::Brisken::Test
