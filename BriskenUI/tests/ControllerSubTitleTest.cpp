/*
 * Checks two paths through the controller: a sort order sent over the ObjectsConnector bus must
 * reach the grid handed to it, and the grid's subtitle must be readable from it. Photos are added
 * first, then a ModelPreview is built over a data source on the same connection and set on the
 * controller. The test keeps ownership of the grid through a unique_ptr, so it can also destroy
 * the grid while the controller still knows it.
 */
#include "ControllerCommandsTest.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>

namespace Kelvor::Brisken::Test {
namespace {

class ControllerSubTitleTest : public ControllerCommandsTest {};

// The sort selector's side of the bus: asks for an order and hears when it was applied.
class SortSelector : public QObject {
    Q_OBJECT
public:
    SortSelector()
    {
        // The leading 2 and 1 are the codes Qt's SIGNAL and SLOT macros put before a signature,
        // written out by hand. Because of the &&, registered is true only when both calls
        // succeeded.
        registered = Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::SORT_MODEL_BY_CHANGE_REQUEST, this,
                                                             "2sortModelByChangeRequest(const SortCommand&)", false) &&
                     Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::SORT_MODEL_BY_CHANGE_DONE, this,
                                                              "1OnDone(const SortCommand&)", false);
    }
    bool registered = false;
    std::vector<int> done;

signals:
    void sortModelByChangeRequest(SortCommand const& command);

public slots:
    void OnDone(SortCommand const& command) { done.push_back(command.sortType); }
};

TEST_F(ControllerSubTitleTest, ASortChosenOnTheBusReordersTheGridOnScreen)
{
    AddPhotos({Photo("b.jpg"), Photo("a.jpg")});
    std::shared_ptr<IDataSource> const shared(MetaDataSource::Create(m_connection, m_quiet));
    // The grid starts in date order, so the name order read below can only come from the request.
    SortCommand byDate;
    byDate.sortType = SortCommand::SortDateTaken;
    auto grid = std::make_unique<ModelPreview>(shared, SystemID::AllPhotos, 4, byDate, false, nullptr);
    m_controller->SetModelPreview(grid.get(), SystemID::AllPhotos);
    SortSelector selector;
    ASSERT_TRUE(selector.registered);

    SortCommand byName;
    byName.sortType = SortCommand::SortFirstName;
    emit selector.sortModelByChangeRequest(byName);

    EXPECT_EQ(grid->data({}, RoleSortCommand).value<SortCommand>().sortType, SortCommand::SortFirstName);
    // No event loop runs after the emit, so the sort and the done message must both happen within
    // it.
    EXPECT_EQ(selector.done, std::vector<int>{SortCommand::SortFirstName});
}

TEST_F(ControllerSubTitleTest, TheControllerReadsTheSubTitleOfTheGridOnScreen)
{
    App::Application::GetLookAndFeel()->SetLocale("en_US");
    EXPECT_EQ(m_controller->GetModelPreviewSubTitle(0), "") << "no grid";

    AddPhotos({Photo("a.jpg")});
    std::shared_ptr<IDataSource> const shared(MetaDataSource::Create(m_connection, m_quiet));
    SortCommand byDate;
    byDate.sortType = SortCommand::SortDateTaken;
    auto grid = std::make_unique<ModelPreview>(shared, SystemID::AllPhotos, 4, byDate, false, nullptr);
    m_controller->SetModelPreview(grid.get(), SystemID::AllPhotos);
    EXPECT_EQ(m_controller->GetModelPreviewSubTitle(0), "March 2021");

    // The controller is not told; it must notice by itself that the grid is gone.
    grid.reset();
    EXPECT_EQ(m_controller->GetModelPreviewSubTitle(0), "") << "the grid went away";
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ControllerSubTitleTest.moc"
