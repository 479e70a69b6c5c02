/*
 * Adds to the command tests what dialogs need: a visible main window, a bus that opens them and,
 * on request, a grid of all photos. SetUp builds on the base fixture's controller and TearDown
 * undoes the steps in reverse order.
 */
#pragma once

#include "ControllerCommandsTest.h"
#include "DialogBus.h"
#include "DialogDriver.h"

#include "BriskenUI/Model/ModelPreview.h"

#include "Quolm/Application.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Kelvor::Brisken::Test {

// The real controller over a temporary catalogue, its dialogs opened over the bus as the views do.
class CatalogueDialogsTest : public ControllerCommandsTest {
protected:
    void SetUp() override
    {
        ControllerCommandsTest::SetUp();
        m_window.resize(1200, 900);
        m_window.show();
        App::Application::SetMainWindow(&m_window);
        m_bus = std::make_unique<DialogBus>();
    }

    void TearDown() override
    {
        // The grid goes before the source it reads from, and both go before the base class takes
        // down the rest.
        m_grid.reset();
        m_shared.reset();
        m_bus.reset();
        App::Application::SetMainWindow(nullptr);
        ControllerCommandsTest::TearDown();
    }

    std::vector<QString> ChildIds(QString const& parentId) const
    {
        std::vector<QString> ids;
        // Collects ids in the order the source returns them.
        for (auto const& child : source->GetChildDataSimple(parentId, false))
            ids.push_back(child.id);
        return ids;
    }

    DataModels AlbumsNamed(QString const& name) const
    {
        return source->GetChildrenByNames(SystemID::AllAlbums, {name}, ItemType::Album);
    }

    void ShowGrid()
    {
        // The grid reads through a source of its own, opened on the fixture's connection.
        m_shared = MetaDataSource::Create(m_connection, m_quiet);
        SortCommand byName;
        byName.sortType = SortCommand::SortName;
        m_grid = std::make_unique<ModelPreview>(m_shared, SystemID::AllPhotos, 4, byName, false, nullptr);
        // The controller gets a plain pointer; the fixture keeps ownership.
        m_controller->SetModelPreview(m_grid.get(), SystemID::AllPhotos);
    }

    QWidget m_window;
    std::unique_ptr<DialogBus> m_bus;
    std::shared_ptr<IDataSource> m_shared;
    std::unique_ptr<ModelPreview> m_grid;
};

template <class Widget>
Widget& Child(QObject& parent, char const* name)
{
    auto* child = parent.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

} // namespace Kelvor::Brisken::Test
